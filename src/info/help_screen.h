// The welcome and help screen, shown on the 80 x 25 colour text screen
// with our own glyphs for the Polish letters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One Polish letter for the text-mode character set: its Mazovia code and
// 16 rows of 8 pixels, top row first, leftmost pixel in the high bit.
struct PolishTextGlyph {
  std::uint8_t Code;
  std::uint8_t Rows[16];
};

extern const std::array<PolishTextGlyph, 18> PolishTextGlyphs;

// Puts the 18 glyphs into the text screen's character set.
void LoadPolishTextGlyphs();
// The text centred on the column (it starts at column - length div 2), then
// a line end.
void WriteCentred(std::uint8_t column, std::uint8_t row, std::string_view text);
// Returns once the left button alone has been pressed and let go.
void WaitForLeftClick();

// Shows the help in text mode until a left click, then comes back to
// graphics and the table screen.
void ShowHelp();
