#include "charts/chart_menu.h"

#include "app/graph.h"
#include "app/mouse.h"
#include "app/program.h"
#include "charts/property_charts.h"
#include "table/table_screen.h"
#include "ui/bevel.h"
#include "ui/markup.h"

const std::array<ChartButton, 10> ChartButtons = {{
    {0, 0, 0, 0},
    {0, 0, 159, 24},
    {160, 0, 319, 24},
    {320, 0, 479, 24},
    {480, 0, 639, 24},
    {0, 25, 159, 49},
    {160, 25, 319, 49},
    {320, 25, 479, 49},
    {480, 25, 639, 49},
    {0, 0, 0, 0},
}};

const std::array<PString<21>, 9> ChartButtonLabels = {
    PString<21>{},
    pstring::FromUtf8<21>("masa atomowa"),
    pstring::FromUtf8<21>("temperatura topnienia"),
    pstring::FromUtf8<21>("temperatura wrzenia"),
    pstring::FromUtf8<21>("elektroujemność"),
    pstring::FromUtf8<21>("energia jonizacji"),
    pstring::FromUtf8<21>("promień atomu"),
    pstring::FromUtf8<21>("gęstość pierwiastka"),
    pstring::FromUtf8<21>("Powrót do układu"),
};

namespace {

constexpr std::int16_t kBackButton = 8;

bool IsEnd(const ChartButton& b) { return b.x1 == 0 && b.y1 == 0 && b.x2 == 0 && b.y2 == 0; }

void ShowChart(std::int16_t button) {
  switch (button) {
    case 1: ChartAtomicMass(); break;
    case 2: ChartMeltingPoint(); break;
    case 3: ChartBoilingPoint(); break;
    case 4: ChartElectronegativity(); break;
    case 5: ChartIonizationEnergy(); break;
    case 6: ChartAtomicRadius(); break;
    case 7: ChartDensity(); break;
    default: break;
  }
}

// The same press-and-track as the table screen's: the button under the
// cursor when the left button comes up is the one chosen.
void TrackPress() {
  do {
    Selection = ChartMenuHit();
    if (Selection > 0) {
      const ChartButton& b = ChartButtons[static_cast<std::size_t>(Selection)];
      if (!MouseButtonsAre(1)) {
        AnimateButton(b.x1, b.y1, b.x2, b.y2, 1, 2);
      } else {
        HideMouse();
        AnimateButton(b.x1, b.y1, b.x2, b.y2, 1, 1);
        ShowMouse();
        while (MouseButtonsAre(1) && ChartMenuHit() == Selection) {
        }
        HideMouse();
        AnimateButton(b.x1, b.y1, b.x2, b.y2, 1, 0);
        ShowMouse();
      }
    }
  } while (MouseButtonsAre(1));
}

}  // namespace

std::int16_t ChartMenuHit() {
  const auto x = static_cast<std::uint16_t>(MouseX());
  const auto y = static_cast<std::uint16_t>(MouseY());
  for (std::size_t i = 1; i < ChartButtons.size() && !IsEnd(ChartButtons[i]); ++i) {
    const ChartButton& b = ChartButtons[i];
    if (static_cast<std::uint16_t>(b.x1) <= x && x <= static_cast<std::uint16_t>(b.x2) &&
        static_cast<std::uint16_t>(b.y1) <= y && y <= static_cast<std::uint16_t>(b.y2)) {
      return static_cast<std::int16_t>(i);
    }
  }
  return 0;
}

void DrawChartMenu() {
  HideMouse();
  SetFillStyle(SolidFill, Magenta);
  Bar(0, 51, 640, 480);
  for (std::size_t i = 1; i <= 8; ++i) {
    const ChartButton& b = ChartButtons[i];
    DrawBevel(b.x1, b.y1, b.x2, b.y2, 1, 0, 1);
    SetTextStyle(SmallFont, HorizDir, 4);
    const std::string_view label = ChartButtonLabels[i].Text();
    const int x = b.x1 + (b.x2 - b.x1) / 2 - TextWidth(label) / 2;
    const int y = b.y2 - (b.y2 - b.y1) / 2 - TextHeight(label) / 2 - 3;
    OutTextShadow(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), label, LightCyan, Black, 1, 1);
  }
  SetColor(Black);
  Line(0, 50, 640, 50);
  ShowMouse();
}

void ChartMenu() {
  DrawChartMenu();
  // The press on the chart icon that opened the menu must end first.
  while (MouseButtonsAre(1)) {
  }
  for (;;) {
    while (!MouseButtonsAre(1)) {
    }
    TrackPress();
    if (Selection == kBackButton) {
      DrawTableScreen();
      while (MouseButtonsAre(1)) {
      }
      return;
    }
    ShowChart(Selection);
  }
}
