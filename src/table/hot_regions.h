// The clickable rectangles of the table screen: 1..109 the element tiles
// (entry number = atomic number), 110..125 the tool-bar icons, and an entry
// of zeros that ends the table.
#pragma once

#include <array>
#include <cstdint>

struct HotRegion {
  std::int16_t x1, y1, x2, y2;  // corners included
};

inline constexpr int kRegionCount = 125;
inline constexpr int kFirstIcon = 110;
inline constexpr int kLastIcon = 125;

// Indexed 0..126; entry 0 is unused, entry 126 is all zero.
extern const std::array<HotRegion, 127> HotRegions;

// Number of the region under the mouse cursor, 0 for none.
std::int16_t FindHotRegion();
