// The chart menu: eight buttons in two rows over the top strip of the
// screen; seven draw a property chart below them, the eighth goes back to
// the table screen.
#pragma once

#include <array>
#include <cstdint>

#include "data/pstring.h"
#include "ui/buttons.h"

using ChartButton = ButtonRect;

// Entries 1..8; entry 0 is unused and entry 9, all zero, ends the table.
extern const std::array<ChartButton, 10> ChartButtons;
// Labels of buttons 1..8 (entry 0 unused).
extern const std::array<PString<21>, 9> ChartButtonLabels;

// Modal: returns after "Powrót do układu" with the table screen drawn
// again and the left button up; the chosen button's number stays in
// Selection.
void ChartMenu();
// The buttons, the rule under them, and an empty magenta chart area.
void DrawChartMenu();
// Number of the button under the mouse cursor, 0 for none.
std::int16_t ChartMenuHit();
