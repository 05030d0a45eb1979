#include "ui/markup.h"

#include "app/graph.h"

namespace {
std::string_view One(std::string_view text, std::size_t i) { return text.substr(i, 1); }

// One character at the current point, which then moves on by the
// character's width: a marked-up text is as wide as the same text drawn at
// once (OutText moves further under a user size).
void Put(std::string_view c) {
  const int x = GetX(), y = GetY();
  OutTextXY(x, y, c);
  MoveTo(x + TextWidth(c), y);
}
}  // namespace

void OutTextBold(std::int16_t x, std::int16_t y, std::string_view text) {
  const TextDrawGroup draw(x, y, text);
  MoveTo(x, y);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '~') {
      if (++i >= text.size()) break;
      const int w = TextWidth(One(text, i));
      Put(One(text, i));
      MoveTo(GetX() - w + 1, GetY());
      Put(One(text, i));
    } else {
      Put(One(text, i));
    }
  }
}

void OutTextXYBold(std::int16_t x, std::int16_t y, std::string_view text) {
  const TextDrawGroup draw(x, y, text);
  OutTextXY(x, y, text);
  OutTextXY(x + 1, y, text);
}

void OutTextScript(std::int16_t x, std::int16_t y, std::string_view text) {
  const TextDrawGroup draw(x, y, text);
  MoveTo(x, y);
  if (text.empty()) return;
  const int s = TextHeight(text) / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '~' || text[i] == '_') {
      const int shift = text[i] == '~' ? -s : s;
      if (++i >= text.size()) break;
      MoveTo(GetX(), GetY() + shift);
      Put(One(text, i));
      MoveTo(GetX(), y);
    } else {
      Put(One(text, i));
    }
  }
}

void OutTextAccent(std::int16_t x, std::int16_t y, std::string_view text, std::uint8_t base_color,
                   std::uint8_t accent_color) {
  const TextDrawGroup draw(x, y, text);
  MoveTo(x, y);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '~') {
      if (++i >= text.size()) break;
      SetColor(accent_color);
      Put(One(text, i));
      SetColor(base_color);
    } else {
      Put(One(text, i));
    }
  }
}

void OutTextShadow(std::int16_t x, std::int16_t y, std::string_view text, std::uint8_t first_color,
                   std::uint8_t second_color, std::int8_t dx, std::int8_t dy) {
  const TextDrawGroup draw(x, y, text);
  SetColor(first_color);
  OutTextXY(x, y, text);
  SetColor(second_color);
  if (dx == 0 && dy == 0) dy = 1;
  OutTextXY(x + dx, y + dy, text);
}
