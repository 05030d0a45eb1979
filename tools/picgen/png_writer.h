// Previews of pictures as 8-bit RGB PNG files, written with libpng.
#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "picture.h"

namespace picgen {

// Builds the whole enlarged image in memory as packed RGB rows, then hands it to libpng in one
// call; false means libpng could not write it.
inline bool WritePng(const std::string& path, const Picture& pic, int scale) {
  const int w = pic.width * scale, h = pic.height * scale;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Division repeats each pixel: at scale 4, x from 8 to 11 reads column 2. The mask keeps the
      // index within 0 to 15.
      const std::uint32_t c = kPalette[static_cast<std::size_t>(pic.At(x / scale, y / scale) & 15)];
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3];
      // Red sits in bits 16 to 23, so 0x123456 is stored as 0x12, 0x34, 0x56.
      p[0] = static_cast<std::uint8_t>(c >> 16);
      p[1] = static_cast<std::uint8_t>(c >> 8);
      p[2] = static_cast<std::uint8_t>(c);
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  // The row stride is w * 3 because rows have no padding.
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), w * 3, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace picgen
