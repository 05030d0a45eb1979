// Bevelled frames and pressed buttons: every clickable thing of every screen.
#pragma once

#include <cstdint>

// style 1 (frame one to two pixels wide) or 2 (two to three); any other
// value draws nothing. sunken: 0 raised, else sunken. filled: exactly 1
// fills the face light grey.
void DrawBevel(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t style,
               std::uint8_t sunken, std::uint8_t filled);

// state 0 released, 1 pressed, 2 pressed then released after 100 ms; the
// face's content moves as a picture, one pixel right and down when pressed.
void AnimateButton(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t style,
                   std::uint8_t state);
