// The 16 standard colours of the EGA/VGA default palette: the screen, the
// screenshots, the desktop icon and the picture converter all use these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// 0xRRGGBB of colour numbers 0..15.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour number of an RGB value, or -1 when it is none of the 16.
constexpr int PaletteIndex(std::uint32_t rgb) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i] == rgb) return static_cast<int>(i);
  }
  return -1;
}
