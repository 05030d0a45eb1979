#include "device/compose.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/palette.h"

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

// Where the arrow's top-left pixel (its hot spot) stands in the picture.
int ArrowTop(const Screen& screen, int pointer_y) { return pointer_y * screen.height / screen.pointer_height; }

// The text cursor covers one character cell: 8 pixels wide, 8 driver rows
// high.
int CellHeight(const Screen& screen) { return 8 * screen.height / screen.pointer_height; }

}  // namespace

int ArrowColour(int x, int y) {
  if (x < 0 || y < 0 || x >= kArrowWidth || y >= kArrowHeight) return -1;
  const char a = kArrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  return a == 'X' ? 0 : a == 'W' ? 15 : -1;
}

PixelRect CursorBox(const Screen& screen, int pointer_x, int pointer_y) {
  if (!screen.cursor_visible || screen.pointer_height <= 0) return {};
  PixelRect r;
  if (screen.cursor_shape == CursorShape::TextCell) {
    r = {pointer_x / 8 * 8, pointer_y / 8 * CellHeight(screen), 8, CellHeight(screen)};
  } else {
    r = {pointer_x, ArrowTop(screen, pointer_y), kArrowWidth, kArrowHeight};
  }
  const int x2 = std::min(r.x + r.w, screen.width);
  const int y2 = std::min(r.y + r.h, screen.height);
  r.x = std::max(r.x, 0);
  r.y = std::max(r.y, 0);
  r.w = std::max(0, x2 - r.x);
  r.h = std::max(0, y2 - r.y);
  return r;
}

void CursorPatch(const Screen& screen, int pointer_x, int pointer_y, const PixelRect& box, std::uint8_t* out) {
  const bool text = screen.cursor_shape == CursorShape::TextCell;
  const int ax = pointer_x;
  const int ay = text ? 0 : ArrowTop(screen, pointer_y);
  for (int y = box.y; y < box.y + box.h; ++y) {
    const std::uint8_t* row = screen.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width);
    for (int x = box.x; x < box.x + box.w; ++x) {
      const std::uint8_t c = row[x] & 15;
      std::uint8_t shown = c;
      if (text) {
        // The driver's text cursor: the cell's attribute XOR 77h, which
        // turns every colour c into c XOR 7.
        shown = static_cast<std::uint8_t>(c ^ 7);
      } else {
        const int a = ArrowColour(x - ax, y - ay);
        if (a >= 0) shown = static_cast<std::uint8_t>(a);
      }
      *out++ = shown;
    }
  }
}

void ComposeFrame(const Screen& screen, int pointer_x, int pointer_y, std::uint32_t* out, std::size_t pitch) {
  const std::uint8_t* src = screen.pixels;
  for (int y = 0; y < screen.height; ++y) {
    std::uint32_t* dst = out + static_cast<std::size_t>(y) * pitch;
    for (int x = 0; x < screen.width; ++x) dst[x] = kArgb[src[x] & 15];
    src += screen.width;
  }
  const PixelRect box = CursorBox(screen, pointer_x, pointer_y);
  if (box.Empty()) return;
  std::vector<std::uint8_t> patch(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
  CursorPatch(screen, pointer_x, pointer_y, box, patch.data());
  const std::uint8_t* p = patch.data();
  for (int y = box.y; y < box.y + box.h; ++y) {
    std::uint32_t* dst = out + static_cast<std::size_t>(y) * pitch;
    for (int x = box.x; x < box.x + box.w; ++x) dst[x] = kArgb[*p++];
  }
}

}  // namespace platform
