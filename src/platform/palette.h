// The 16 standard colours of the EGA/VGA default palette, and turning the
// program's colour numbers into RGB.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/device.h"

namespace platform {

// 0xRRGGBB of colour numbers 0..15.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour number of an RGB value, or -1 when it is none of the 16.
int PaletteIndex(std::uint32_t rgb);

// The picture as 8-bit RGB triples, row by row, without the mouse cursor.
// Colour numbers above 15 use their low four bits, as the card's planes do.
std::vector<std::uint8_t> ScreenToRgb(const Screen& screen);

}  // namespace platform
