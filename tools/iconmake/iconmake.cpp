// Build-time maker of the desktop icon: the first tool-bar icon (the search
// by symbol) on its raised grey button, enlarged, centred on a square with a
// transparent surround.
//
//   iconmake IKONY.RYS SIZE OUT.png
//
// SIZE is the square's side; the button is enlarged by the largest whole
// factor that fits.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../picgen/picture.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "iconmake: %s\n", message.c_str());
  return 1;
}

void Set(picgen::Picture& pic, int x, int y, int colour) {
  pic.pixels[static_cast<std::size_t>(y * pic.width + x)] = static_cast<std::uint8_t>(colour);
}

// The icon inside the tool bar's raised frame: white top and left edge,
// two dark grey lines at the right and bottom, grey face.
picgen::Picture Button(const picgen::Picture& icon) {
  picgen::Picture b;
  b.width = icon.width + 4;
  b.height = icon.height + 4;
  b.pixels.assign(static_cast<std::size_t>(b.width * b.height), 7);
  for (int x = 0; x < b.width; ++x) {
    Set(b, x, 0, 15);
    Set(b, x, b.height - 1, 8);
    if (x >= 1) Set(b, x, b.height - 2, 8);
  }
  for (int y = 0; y < b.height; ++y) {
    if (y < b.height - 1) Set(b, 0, y, 15);
    Set(b, b.width - 1, y, 8);
    if (y >= 1) Set(b, b.width - 2, y, 8);
  }
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) Set(b, x + 2, y + 2, icon.At(x, y));
  }
  return b;
}

bool WritePng(const std::string& path, const picgen::Picture& button, int side) {
  const int scale = std::max(1, std::min(side / button.width, side / button.height));
  const int left = (side - button.width * scale) / 2;
  const int top = (side - button.height * scale) / 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int bx = x - left, by = y - top;
      if (bx < 0 || by < 0 || bx >= button.width * scale || by >= button.height * scale) continue;
      const int colour = button.At(bx / scale, by / scale);
      const std::uint32_t c = picgen::kPalette[static_cast<std::size_t>(colour & 15)];
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(c >> 16);
      p[1] = static_cast<std::uint8_t>(c >> 8);
      p[2] = static_cast<std::uint8_t>(c);
      p[3] = 255;
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(side);
  image.height = static_cast<png_uint_32>(side);
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), side * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: iconmake IKONY.RYS SIZE OUT.png");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return Fail(std::string(argv[1]) + ": cannot read");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto icon = picgen::DecodeSaved(bytes.data(), bytes.size());
  if (!icon) return Fail(std::string(argv[1]) + ": no picture in it");
  const int side = std::atoi(argv[2]);
  if (side < 16 || side > 1024) return Fail("bad size");
  const picgen::Picture button = Button(*icon);
  if (!WritePng(argv[3], button, side)) return Fail(std::string(argv[3]) + ": cannot write");
  return 0;
}
