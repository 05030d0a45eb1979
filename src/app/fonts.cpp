// Stand-in until the generated fonts land: no stroked fonts, blank glyphs.
#include "app/fonts.h"

std::span<const std::uint8_t> SmallFontObject() { return {}; }
std::span<const std::uint8_t> SimplexFontObject() { return {}; }
std::span<const std::uint8_t> ComplexFontObject() { return {}; }

const std::array<std::uint8_t, 256 * 8>& BitmapFont8x8() {
  static const std::array<std::uint8_t, 256 * 8> glyphs{};
  return glyphs;
}
const std::array<std::uint8_t, 256 * 16>& BitmapFont8x16() {
  static const std::array<std::uint8_t, 256 * 16> glyphs{};
  return glyphs;
}
