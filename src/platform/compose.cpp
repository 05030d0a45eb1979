#include "platform/compose.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/palette.h"

namespace platform {

namespace {

// 'X' black outline, 'W' white body, '.' picture shows through.
constexpr std::array<std::string_view, kArrowHeight> kArrow = {
    "X...........",  //
    "XX..........",  //
    "XWX.........",  //
    "XWWX........",  //
    "XWWWX.......",  //
    "XWWWWX......",  //
    "XWWWWWX.....",  //
    "XWWWWWWX....",  //
    "XWWWWWWWX...",  //
    "XWWWWWWWWX..",  //
    "XWWWWWWWWWX.",  //
    "XWWWWWWXXXXX",  //
    "XWWWXWWX....",  //
    "XWWXXWWX....",  //
    "XWX..XWWX...",  //
    "XX...XWWX...",  //
    "X.....XWWX..",  //
    "......XWWX..",  //
    ".......XX...",  //
};

constexpr std::uint32_t Argb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

constexpr std::array<std::uint32_t, 16> MakeArgbPalette() {
  std::array<std::uint32_t, 16> argb{};
  for (std::size_t i = 0; i < 16; ++i) argb[i] = Argb(kPalette[i]);
  return argb;
}
constexpr std::array<std::uint32_t, 16> kArgb = MakeArgbPalette();

void DrawArrow(const Screen& screen, int px, int py, std::uint32_t* out, std::size_t pitch) {
  for (int row = 0; row < kArrowHeight; ++row) {
    const int y = py + row;
    if (y < 0 || y >= screen.height) continue;
    for (int col = 0; col < kArrowWidth; ++col) {
      const int x = px + col;
      if (x < 0 || x >= screen.width) continue;
      const char c = kArrow[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (c == '.') continue;
      out[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)] = c == 'X' ? kArgb[0] : kArgb[15];
    }
  }
}

// The text cursor of the mouse driver: the cell's attribute XOR 77h, which
// turns every colour c of the cell into c XOR 7.
void DrawTextCell(const Screen& screen, int col, int row, std::uint32_t* out, std::size_t pitch) {
  const int cell_height = 8 * screen.height / screen.pointer_height;
  const int x0 = col * 8;
  const int y0 = row * cell_height;
  for (int y = std::max(y0, 0); y < std::min(y0 + cell_height, screen.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + 8, screen.width); ++x) {
      const std::uint8_t c = screen.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) +
                                           static_cast<std::size_t>(x)];
      out[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)] = kArgb[(c ^ 7) & 15];
    }
  }
}

}  // namespace

void ComposeFrame(const Screen& screen, int pointer_x, int pointer_y, std::uint32_t* out, std::size_t pitch) {
  const std::uint8_t* src = screen.pixels;
  for (int y = 0; y < screen.height; ++y) {
    std::uint32_t* dst = out + static_cast<std::size_t>(y) * pitch;
    for (int x = 0; x < screen.width; ++x) dst[x] = kArgb[src[x] & 15];
    src += screen.width;
  }
  if (!screen.cursor_visible || screen.pointer_height <= 0) return;
  if (screen.cursor_shape == CursorShape::TextCell) {
    DrawTextCell(screen, pointer_x / 8, pointer_y / 8, out, pitch);
  } else {
    DrawArrow(screen, pointer_x, pointer_y * screen.height / screen.pointer_height, out, pitch);
  }
}

}  // namespace platform
