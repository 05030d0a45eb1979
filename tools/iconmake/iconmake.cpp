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

namespace {

constexpr std::array<std::uint32_t, 16> kRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "iconmake: %s\n", message.c_str());
  return 1;
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;  // colour numbers
  int& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The first saved image of the file: width - 1, height - 1, then per row
// the four colour planes, leftmost pixel in the high bit.
bool DecodeFirst(const std::vector<std::uint8_t>& bytes, Picture& pic) {
  if (bytes.size() < 6) return false;
  pic.width = (bytes[0] | bytes[1] << 8) + 1;
  pic.height = (bytes[2] | bytes[3] << 8) + 1;
  const int plane = (pic.width + 7) / 8;
  if (bytes.size() < static_cast<std::size_t>(plane) * 4 * static_cast<std::size_t>(pic.height) + 6) return false;
  pic.pixels.assign(static_cast<std::size_t>(pic.width * pic.height), 0);
  for (int y = 0; y < pic.height; ++y) {
    const std::size_t row = 4 + static_cast<std::size_t>(y) * 4 * static_cast<std::size_t>(plane);
    for (int x = 0; x < pic.width; ++x) {
      int colour = 0;
      for (int p = 0; p < 4; ++p) {
        if (bytes[row + static_cast<std::size_t>(p * plane + x / 8)] & (0x80 >> (x % 8))) colour |= 1 << p;
      }
      pic.At(x, y) = colour;
    }
  }
  return true;
}

// The icon inside the tool bar's raised frame: white top and left edge,
// two dark grey lines at the right and bottom, grey face.
Picture Button(Picture& icon) {
  Picture b;
  b.width = icon.width + 4;
  b.height = icon.height + 4;
  b.pixels.assign(static_cast<std::size_t>(b.width * b.height), 7);
  for (int x = 0; x < b.width; ++x) {
    b.At(x, 0) = 15;
    b.At(x, b.height - 1) = 8;
    if (x >= 1) b.At(x, b.height - 2) = 8;
  }
  for (int y = 0; y < b.height; ++y) {
    if (y < b.height - 1) b.At(0, y) = 15;
    b.At(b.width - 1, y) = 8;
    if (y >= 1) b.At(b.width - 2, y) = 8;
  }
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) b.At(x + 2, y + 2) = icon.At(x, y);
  }
  return b;
}

bool WritePng(const std::string& path, Picture& button, int side) {
  const int scale = std::max(1, std::min(side / button.width, side / button.height));
  const int left = (side - button.width * scale) / 2;
  const int top = (side - button.height * scale) / 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int bx = x - left, by = y - top;
      if (bx < 0 || by < 0 || bx >= button.width * scale || by >= button.height * scale) continue;
      const int colour = button.At(bx / scale, by / scale);
      const std::uint32_t c = kRgb[static_cast<std::size_t>(colour & 15)];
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
  Picture icon;
  if (!DecodeFirst(bytes, icon)) return Fail(std::string(argv[1]) + ": no picture in it");
  const int side = std::atoi(argv[2]);
  if (side < 16 || side > 1024) return Fail("bad size");
  Picture button = Button(icon);
  if (!WritePng(argv[3], button, side)) return Fail(std::string(argv[3]) + ": cannot write");
  return 0;
}
