// When the window leaves the arrow to the system's pointer, and when the
// program must draw it: only where the two would look and stand alike.
#include <gtest/gtest.h>

#include <string>

#include "device/system_arrow.h"

namespace {

using platform::CursorShape;
using platform::PointerMapping;
using platform::PointerState;
using platform::Screen;
using platform::SystemPointer;

struct ArrowCase {
  std::string what;
  Screen screen;
  PointerMapping mapping;
  PointerState program;
  SystemPointer system;
  bool system_shows;
};

Screen Graphics() {
  Screen s;
  s.cursor_visible = true;
  return s;
}

// Twice the picture's size, the picture 40 pixels from the window's left.
PointerMapping Twice() { return {40, 0, 1280, 960, 640, 480}; }

TEST(SystemArrow, OnlyWhereTheSystemsPointerStandsAndLooksAsTheProgramsWould) {
  Screen hidden = Graphics();
  hidden.cursor_visible = false;
  Screen text = Graphics();
  text.height = 400;
  text.pointer_height = 200;
  text.cursor_shape = CursorShape::TextCell;
  const PointerMapping shrunk{0, 0, 500, 375, 640, 480};
  const PointerMapping stretched{0, 0, 1280, 720, 640, 480};
  // The system pointer at window (40 + 2 * 100 + 1, 2 * 50 + 1): picture pixel (100, 50).
  const SystemPointer over{true, true, 241, 101};
  SystemPointer away = over;
  away.over_window = false;
  SystemPointer no_arrow = over;
  no_arrow.arrow_ready = false;
  const ArrowCase cases[] = {
      {"the pointers agree", Graphics(), Twice(), {100, 50}, over, true},
      {"at 1x", Graphics(), {0, 0, 640, 480, 640, 480}, {241, 101}, over, true},
      {"the cursor hidden", hidden, Twice(), {100, 50}, over, false},
      {"the text screen's cell", text, Twice(), {100, 25}, over, false},
      {"a picture shrunk", Graphics(), shrunk, {308, 129}, over, false},
      {"a picture enlarged unevenly", Graphics(), stretched, {120, 67}, over, false},
      {"the pointer off the window", Graphics(), Twice(), {100, 50}, away, false},
      {"the system without the arrow", Graphics(), Twice(), {100, 50}, no_arrow, false},
      {"held in the pointer window", Graphics(), Twice(), {90, 50}, over, false},
      {"placed by the program", Graphics(), Twice(), {100, 51}, over, false},
  };
  for (const ArrowCase& c : cases) {
    EXPECT_EQ(platform::SystemShowsArrow(c.screen, c.mapping, c.program, c.system), c.system_shows) << c.what;
  }
}

TEST(SystemArrow, TheFactorIsWholeOrNone) {
  EXPECT_EQ(platform::WholeFactor(Twice()), 2);
  EXPECT_EQ(platform::WholeFactor({0, 0, 1920, 1440, 640, 480}), 3);
  EXPECT_EQ(platform::WholeFactor({0, 0, 1280, 961, 640, 480}), 0);
  EXPECT_EQ(platform::WholeFactor({0, 0, 0, 0, 640, 480}), 0);
}

}  // namespace
