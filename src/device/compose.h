// What a display shows: the program's picture in RGB with the mouse cursor
// drawn over it. The cursor never goes into the program's own pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/device.h"

namespace platform {

// The arrow of graphics mode: hot spot at its tip, the top-left corner.
inline constexpr int kArrowWidth = 12;
inline constexpr int kArrowHeight = 19;

// The arrow's colour number at (x, y) of its box: 0 for its outline, 15 for
// its body, -1 where the picture shows through.
int ArrowColour(int x, int y);

// Writes the picture as 0xFFRRGGBB pixels into out (rows `pitch` pixels
// apart) and, when the cursor is shown, the cursor at the pointer given in
// driver coordinates: the arrow in graphics mode, the inverted character
// cell (colour c shown as c XOR 7) on the text screen.
void ComposeFrame(const Screen& screen, int pointer_x, int pointer_y, std::uint32_t* out, std::size_t pitch);

// A rectangle of pixels: its top-left corner and its size.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The part of the picture the cursor covers at the pointer (driver
// coordinates), cut to the picture; empty while the cursor is hidden.
PixelRect CursorBox(const Screen& screen, int pointer_x, int pointer_y);

// The colour numbers shown inside `box` (CursorBox's) with the cursor over
// the picture, row by row, box.w to a row.
void CursorPatch(const Screen& screen, int pointer_x, int pointer_y, const PixelRect& box, std::uint8_t* out);

}  // namespace platform
