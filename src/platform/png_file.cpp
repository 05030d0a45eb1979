#include "platform/png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/palette.h"

namespace platform {

bool WriteScreenPng(const std::string& path, const Screen& screen, std::string& error) {
  if (screen.pixels == nullptr || screen.width <= 0 || screen.height <= 0) {
    error = "no picture to write";
    return false;
  }
  const std::vector<std::uint8_t> rgb = ScreenToRgb(screen);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(screen.width);
  image.height = static_cast<png_uint_32>(screen.height);
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), screen.width * 3, nullptr);
  if (ok == 0) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  png_image_free(&image);
  return true;
}

}  // namespace platform
