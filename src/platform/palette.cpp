#include "platform/palette.h"

#include <cstddef>

namespace platform {

int PaletteIndex(std::uint32_t rgb) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i] == rgb) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::uint8_t> ScreenToRgb(const Screen& screen) {
  const std::size_t count = static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height);
  std::vector<std::uint8_t> rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t c = kPalette[screen.pixels[i] & 15];
    rgb[i * 3] = static_cast<std::uint8_t>(c >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(c >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(c);
  }
  return rgb;
}

}  // namespace platform
