// The card's page turning frame by frame, and which button lies under the
// cursor, on a fake device that records the screen at every pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/fonts.h"
#include "app/graph.h"
#include "app/program.h"
#include "card/card.h"
#include "fake_device.h"

namespace {

using Picture = std::vector<std::uint8_t>;

Picture Snapshot() {
  const std::uint8_t* p = FrameBuffer();
  return Picture(p, p + kScreenWidth * kScreenHeight);
}

std::uint8_t At(const Picture& p, int x, int y) { return p[static_cast<std::size_t>(y * kScreenWidth + x)]; }

bool SameArea(const Picture& a, const Picture& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (At(a, x, y) != At(b, x, y)) return false;
    }
  }
  return true;
}

class FrameRecorder : public FakeDevice {
 public:
  std::vector<Picture> frames;
  std::vector<unsigned> pauses;
  void Delay(unsigned ms) override {
    FakeDevice::Delay(ms);
    pauses.push_back(ms);
    frames.push_back(Snapshot());
  }
};

// The notebook with pages 1 and 2 of iron, as the card opens.
void DrawOpenCard() {
  SetGraphMode(VGAHi);
  RegisterBGIfont(SmallFontObject());
  RegisterBGIfont(SimplexFontObject());
  RegisterBGIfont(ComplexFontObject());
  Selection = 26;
  Pages12Shown = true;
  Pages34Shown = false;
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, 640, 480);
  DrawCardHeader();
  DrawLeftPageEdges();
  DrawRightPageEdges();
  ClearLeftPage();
  ClearRightPage();
  DrawCardButtons();
  DrawCardPage1();
  DrawCardPage2();
}

struct Sheet {
  int x, k;  // column of the free edge and how far it is lifted
};

// In frame f the free edge of the sheet is a white exclusive-or line at its
// column over the height of the notebook, over what the page showed before
// the turn; the slanting edges above and below reach up to 100 - k and down
// to 449 + k (where they meet the free edge both lines cancel out, so the
// last pixel changed may be one row short of that).
void ExpectSheet(const Picture& frame, const Picture& under, Sheet s, int f) {
  for (int y = 100; y <= 449; ++y) {
    ASSERT_EQ(At(frame, s.x, y), At(under, s.x, y) ^ 15) << "frame " << f << " x " << s.x << " y " << y;
  }
  // Only that column: its neighbours half way down are untouched.
  EXPECT_EQ(At(frame, s.x - 1, 300), At(under, s.x - 1, 300)) << "frame " << f;
  EXPECT_EQ(At(frame, s.x + 1, 300), At(under, s.x + 1, 300)) << "frame " << f;
  // Near the spine the slanting edges are steep and run down the free
  // edge's own column for a while, cancelling it there.
  if (std::abs(s.x - 319) < s.k) return;
  int top = -1, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (y >= 100 && y <= 449) continue;
    for (int x = 0; x < kScreenWidth; ++x) {
      if (At(frame, x, y) == At(under, x, y)) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  EXPECT_GE(top, 100 - s.k) << "frame " << f;
  EXPECT_LE(top, 101 - s.k) << "frame " << f;
  const int lowest = 449 + s.k;
  if (lowest < kScreenHeight) {
    EXPECT_LE(bottom, lowest) << "frame " << f;
    EXPECT_GE(bottom, lowest - 1) << "frame " << f;
  } else {
    EXPECT_EQ(bottom, kScreenHeight - 1) << "frame " << f;
  }
}

TEST(CardTurnTest, TurningForwardAndBackShowsTheSheetSwingingInOneHundredAndThreeFrames) {
  auto owned = std::make_unique<FrameRecorder>();
  FrameRecorder& device = *owned;
  platform::InstallDevice(std::move(owned));

  DrawOpenCard();
  const Picture pages12 = Snapshot();
  // What lies under the sheet going forward: pages 1-2 without the right
  // page's corner.
  EraseRightCorner();
  const Picture under_forward = Snapshot();
  DrawRightCorner();
  ASSERT_EQ(Snapshot(), pages12);

  TurnPageForward();
  ASSERT_EQ(device.frames.size(), 103u);
  for (unsigned ms : device.pauses) EXPECT_EQ(ms, 5u);
  for (int f = 0; f < 52; ++f) ExpectSheet(device.frames[static_cast<std::size_t>(f)], under_forward, {628 - 6 * f, f + 1}, f);
  for (int f = 52; f < 103; ++f) {
    ExpectSheet(device.frames[static_cast<std::size_t>(f)], under_forward, {314 - 6 * (f - 52), 53 - (f - 52)}, f);
  }
  // Page 4 came into view while the sheet stood upright: page 2 is under
  // the last frame of the first half, page 4 under the first of the second;
  // page 1 stays on the left until the sheet has landed.
  const Picture pages34 = Snapshot();
  EXPECT_TRUE(SameArea(device.frames[51], under_forward, 324, 101, 627, 448));
  EXPECT_TRUE(SameArea(device.frames[52], pages34, 320, 101, 627, 448));
  EXPECT_TRUE(SameArea(device.frames[102], under_forward, 16, 101, 317, 448));
  EXPECT_FALSE(SameArea(pages34, under_forward, 16, 101, 317, 448));

  // Once landed the screen is pages 3-4 exactly as drawn directly.
  DrawOpenCard();
  Pages12Shown = false;
  Pages34Shown = true;
  DrawCardPage3();
  DrawCardPage4();
  EXPECT_EQ(Snapshot(), pages34);

  EraseLeftCorner();
  const Picture under_back = Snapshot();
  DrawLeftCorner();
  device.frames.clear();
  device.pauses.clear();
  TurnPageBack();
  ASSERT_EQ(device.frames.size(), 103u);
  for (int f = 0; f < 52; ++f) ExpectSheet(device.frames[static_cast<std::size_t>(f)], under_back, {11 + 6 * f, f + 1}, f);
  for (int f = 52; f < 103; ++f) {
    ExpectSheet(device.frames[static_cast<std::size_t>(f)], under_back, {324 + 6 * (f - 52), 53 - (f - 52)}, f);
  }
  // Back to pages 1-2, pixel for pixel.
  EXPECT_EQ(Snapshot(), pages12);
}

TEST(CardButtonAtTest, FindsTheButtonUnderTheCursorBoundsIncluded) {
  FakeDevice& device = InstallFakeDevice();
  struct Case {
    int x, y;
    int button;
  } cases[] = {
      {11, 429, 1},  {31, 449, 1},  {32, 440, 0},  {10, 440, 0},    // left corner
      {608, 429, 2}, {628, 449, 2}, {607, 440, 0}, {620, 428, 0},   // right corner
      {1, 454, 3},   {91, 478, 3},  {92, 454, 4},  {182, 466, 4},  {183, 466, 5}, {273, 466, 5},
      {274, 466, 6}, {364, 466, 6}, {365, 466, 7}, {455, 466, 7},  {456, 466, 8}, {546, 466, 8},
      {547, 466, 9}, {637, 478, 9}, {638, 466, 0}, {0, 466, 0},    {300, 453, 0}, {300, 479, 0},
      {320, 300, 0},
  };
  for (const Case& c : cases) {
    device.pointer.x = c.x;
    device.pointer.y = c.y;
    EXPECT_EQ(CardButtonAt(), c.button) << c.x << "," << c.y;
  }
}

}  // namespace
