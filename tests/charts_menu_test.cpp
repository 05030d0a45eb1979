// The chart menu: its buttons, which button the cursor is over, the
// press-and-track, moving from chart to chart and back to the table screen.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/graph.h"
#include "base/mazovia.h"
#include "app/mouse.h"
#include "app/program.h"
#include "charts/chart_menu.h"
#include "charts/property_charts.h"
#include "fake_device.h"
#include "support/script_run.h"
#include "ui/bevel.h"

namespace {

constexpr const char* kChartIcon = "144 20";

std::string Steps(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Whether the rectangle of two shots is the same.
bool SameArea(const Shot& a, const Shot& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

TEST(ChartMenuTest, HitFindsTheButtonUnderTheCursorEdgesIncluded) {
  FakeDevice& device = InstallFakeDevice();
  const struct {
    int x, y, button;
  } cases[] = {
      {0, 0, 1},     {159, 24, 1},  {160, 0, 2},   {319, 24, 2},  {320, 12, 3},  {479, 0, 3},
      {480, 24, 4},  {639, 0, 4},   {0, 25, 5},    {159, 49, 5},  {160, 25, 6},  {319, 49, 6},
      {320, 49, 7},  {479, 25, 7},  {480, 25, 8},  {639, 49, 8},  {0, 50, 0},    {320, 240, 0},
      {639, 479, 0},
  };
  for (const auto& c : cases) {
    device.pointer.x = c.x;
    device.pointer.y = c.y;
    EXPECT_EQ(ChartMenuHit(), c.button) << c.x << "," << c.y;
  }
}

TEST(ChartMenuTest, EveryDrawingRoutineShowsTheCursorAgain) {
  InstallFakeDevice();
  SetGraphMode(VGAHi);
  InitMouse(0, 0);
  ShowMouse();
  for (void (*draw)() : {DrawChartMenu, ChartAtomicMass, ChartMeltingPoint, ChartBoilingPoint,
                         ChartElectronegativity, ChartIonizationEnergy, ChartAtomicRadius, ChartDensity}) {
    draw();
    EXPECT_TRUE(MouseCursorShown());
  }
}

// The menu as the table of buttons describes it: labels in the small font,
// light cyan under black one pixel right and down, centred on the button.
TEST(ChartMenuTest, MenuShowsEightLabelledButtonsOverAnEmptyChartArea) {
  const ScriptRun run = RunScript(Steps({std::string("click ") + kChartIcon, "shot menu.png"}));
  const Shot menu = LoadShot(run.dir / "menu.png");
  ASSERT_EQ(menu.width, kScreenWidth);

  InstallFakeDevice();
  SetGraphMode(VGAHi);
  RegisterBGIfont(SmallFontObject());
  const struct {
    int x1, y1, x2, y2, cx, cy;
    const char* label;
  } buttons[] = {
      {0, 0, 159, 24, 79, 12, "masa atomowa"},          {160, 0, 319, 24, 239, 12, "temperatura topnienia"},
      {320, 0, 479, 24, 399, 12, "temperatura wrzenia"}, {480, 0, 639, 24, 559, 12, "elektroujemność"},
      {0, 25, 159, 49, 79, 37, "energia jonizacji"},     {160, 25, 319, 49, 239, 37, "promień atomu"},
      {320, 25, 479, 49, 399, 37, "gęstość pierwiastka"}, {480, 25, 639, 49, 559, 37, "Powrót do układu"},
  };
  SetFillStyle(SolidFill, Magenta);
  Bar(0, 0, 639, 479);
  for (const auto& b : buttons) {
    DrawBevel(static_cast<std::int16_t>(b.x1), static_cast<std::int16_t>(b.y1), static_cast<std::int16_t>(b.x2),
              static_cast<std::int16_t>(b.y2), 1, 0, 1);
    SetTextStyle(SmallFont, HorizDir, 4);
    const std::string label = mazovia::FromUtf8(b.label);
    const int x = b.cx - TextWidth(label) / 2;
    const int y = b.cy - TextHeight(label) / 2 - 3;
    SetColor(LightCyan);
    OutTextXY(x, y, label);
    SetColor(Black);
    OutTextXY(x + 1, y + 1, label);
  }
  SetColor(Black);
  Line(0, 50, 639, 50);
  const std::vector<std::uint8_t> expected(FrameBuffer(), FrameBuffer() + kScreenWidth * kScreenHeight);
  EXPECT_EQ(menu.pixels, expected);
  // Labels as the menu's table holds them.
  EXPECT_EQ(ChartButtonLabels[8].Text(), "Powrót do układu"_mz);
  EXPECT_EQ(ChartButtonLabels[4].Text(), "elektroujemność"_mz);
}

TEST(ChartMenuTest, APressShowsTheButtonSunkAndOnlyAReleaseOnAButtonChooses) {
  const ScriptRun run = RunScript(Steps({
      std::string("click ") + kChartIcon,
      "shot menu.png",
      "move 239 12",
      "press left",
      "shot pressed.png",
      "move 300 200",  // off every button
      "shot dragged.png",
      "release left",
      "shot cancelled.png",
      "click 300 200",  // a click on the chart area
      "shot clicked.png",
      "move 399 12",
      "press left",
      "move 239 37",  // from "temperatura wrzenia" to "promień atomu"
      "shot moved.png",
      "release left",
      "shot radius.png",
  }));
  EXPECT_EQ(run.status, 2) << run.err;
  const Shot menu = LoadShot(run.dir / "menu.png");
  const Shot pressed = LoadShot(run.dir / "pressed.png");
  const Shot moved = LoadShot(run.dir / "moved.png");
  const Shot radius = LoadShot(run.dir / "radius.png");
  // Button 2 (160..319, 0..24) sinks: dark grey top and left edges.
  EXPECT_EQ(menu.At(170, 0), White);
  EXPECT_EQ(pressed.At(170, 0), DarkGray);
  EXPECT_EQ(pressed.At(160, 10), DarkGray);
  EXPECT_TRUE(SameArea(pressed, menu, 0, 25, 639, 479));
  // Dragged off, it is drawn released again, and nothing is chosen.
  EXPECT_EQ(LoadShot(run.dir / "dragged.png").pixels, menu.pixels);
  EXPECT_EQ(LoadShot(run.dir / "cancelled.png").pixels, menu.pixels);
  EXPECT_EQ(LoadShot(run.dir / "clicked.png").pixels, menu.pixels);
  // The press follows the cursor from button 3 to button 6.
  EXPECT_TRUE(SameArea(moved, menu, 320, 0, 479, 24));
  EXPECT_EQ(moved.At(170, 25), DarkGray);
  // Released over button 6: the radius chart below the menu.
  EXPECT_TRUE(SameArea(radius, menu, 0, 0, 639, 50));
  EXPECT_FALSE(SameArea(radius, menu, 0, 51, 639, 479));
  EXPECT_EQ(radius.At(100, 250), White);  // its vertical axis
}

TEST(ChartMenuTest, AChartDrawnAgainOrAfterAnotherIsTheSamePicture) {
  const ScriptRun run = RunScript(Steps({
      std::string("click ") + kChartIcon,
      "click 79 12",
      "shot first.png",
      "click 79 12",
      "shot again.png",
      "click 559 12",  // the electronegativity chart, axes the other way round
      "shot other.png",
      "click 79 12",
      "shot after.png",
  }));
  const Shot first = LoadShot(run.dir / "first.png");
  EXPECT_EQ(LoadShot(run.dir / "again.png").pixels, first.pixels);
  EXPECT_NE(LoadShot(run.dir / "other.png").pixels, first.pixels);
  EXPECT_EQ(LoadShot(run.dir / "after.png").pixels, first.pixels);
}

TEST(ChartMenuTest, RightButtonAndKeysDoNothingButRightDuringALeftPressReleasesIt) {
  const ScriptRun run = RunScript(Steps({
      std::string("click ") + kChartIcon,
      "shot menu.png",
      "move 79 12",
      "press right",
      "shot right.png",
      "release right",
      "key a",
      "type xyz",
      "key enter",
      "shot keys.png",
      "press left",
      "press right",  // both buttons down: the left press ends over button 1
      "shot chosen.png",
      "release right",
      "release left",
      "click 79 37",
      "shot ionization.png",
  }));
  EXPECT_EQ(run.status, 2) << run.err;
  const Shot menu = LoadShot(run.dir / "menu.png");
  EXPECT_EQ(LoadShot(run.dir / "right.png").pixels, menu.pixels);
  EXPECT_EQ(LoadShot(run.dir / "keys.png").pixels, menu.pixels);
  const Shot chosen = LoadShot(run.dir / "chosen.png");
  EXPECT_TRUE(SameArea(chosen, menu, 0, 0, 639, 50));
  EXPECT_FALSE(SameArea(chosen, menu, 0, 51, 639, 479));
  // The menu still answers after the keys.
  EXPECT_FALSE(SameArea(LoadShot(run.dir / "ionization.png"), chosen, 0, 51, 639, 479));
}

TEST(ChartMenuTest, ALongPressOnTheIconOpensTheMenuOnlyWhenItEnds) {
  const ScriptRun run = RunScript(Steps({
      std::string("move ") + kChartIcon,
      "press left",
      "wait 500",
      "shot held.png",
      "release left",
      "shot opened.png",
  }));
  EXPECT_EQ(run.status, 2) << run.err;
  const Shot held = LoadShot(run.dir / "held.png");
  EXPECT_EQ(held.At(40, 420), Green) << "no menu while the icon is held";
  EXPECT_EQ(held.At(130, 5), DarkGray) << "the icon is shown pressed";
  EXPECT_EQ(LoadShot(run.dir / "opened.png").At(40, 420), Magenta);
}

// A pointer that goes through a list of states, each for a number of reads,
// and stays in the last.
class SequenceDevice : public FakeDevice {
 public:
  struct Phase {
    int x, y;
    unsigned buttons;
    int reads;
  };
  std::vector<Phase> phases;
  // Called on every read with the index of the phase in force.
  void (*watch)(std::size_t phase) = nullptr;

  platform::PointerState ReadPointer() override {
    while (current_ + 1 < phases.size() && used_ >= phases[current_].reads) {
      ++current_;
      used_ = 0;
    }
    ++used_;
    if (watch != nullptr) watch(current_);
    const Phase& p = phases[current_];
    platform::PointerState state;
    state.x = p.x;
    state.y = p.y;
    state.buttons = p.buttons;
    return state;
  }

 private:
  std::size_t current_ = 0;
  int used_ = 0;
};

bool chart_seen_before_back = false;

// The chart icon lies over the menu's first button, so a left press still
// down when the menu opens would otherwise choose the atomic-mass chart.
TEST(ChartMenuTest, APressStillDownWhenTheMenuOpensIsNoChoice) {
  auto device = std::make_unique<SequenceDevice>();
  SequenceDevice& seq = *device;
  platform::InstallDevice(std::move(device));
  seq.phases = {
      {144, 20, 1, 200},  // the opening press, still held
      {144, 20, 0, 200},
      {559, 37, 1, 200},  // a click on "Powrót do układu"
      {559, 37, 0, 1},
  };
  chart_seen_before_back = false;
  seq.watch = [](std::size_t phase) {
    // The mass chart's vertical axis is white.
    if (phase < 3 && FrameBuffer()[250 * kScreenWidth + 100] == White) chart_seen_before_back = true;
  };
  SetGraphMode(VGAHi);
  InitMouse(0, 0);
  ShowMouse();
  Selection = 113;
  ChartMenu();
  EXPECT_FALSE(chart_seen_before_back);
  EXPECT_EQ(Selection, 8);
  EXPECT_TRUE(MouseCursorShown());
  EXPECT_EQ(FrameBuffer()[420 * kScreenWidth + 40], Green) << "the table screen is back";
}

TEST(ChartMenuTest, BackToTheTableGivesTheStartScreenWithItsNumberingAndOverlay) {
  const ScriptRun run = RunScript(Steps({
      "click 261 20",  // the third numbering
      "click 300 20",  // the block overlay
      "shot start.png",
      std::string("click ") + kChartIcon,
      "click 239 12",
      "click 559 37",
      "shot back.png",
      "click 610 20",  // the main loop goes on: the exit question
      "shot question.png",
  }));
  EXPECT_EQ(run.status, 2) << run.err;
  const Shot start = LoadShot(run.dir / "start.png");
  EXPECT_EQ(LoadShot(run.dir / "back.png").pixels, start.pixels);
  const Shot question = LoadShot(run.dir / "question.png");
  EXPECT_EQ(question.At(190, 175), Black);
  EXPECT_EQ(question.At(200, 200), Blue);
}

}  // namespace
