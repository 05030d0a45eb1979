// Checking a hit test: with the pointer at each place, which button it
// finds there.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/scripted_user.h"

struct HitCase {
  int x, y;
  int found;  // 0: none
};

// `hit` reads the pointer of a fresh device, put at each case's place.
template <typename Hit>
void ExpectHits(Hit hit, std::initializer_list<HitCase> cases) {
  ScriptedUser& device = InstallScriptedUser();
  for (const HitCase& c : cases) {
    device.SetPointer(c.x, c.y);
    EXPECT_EQ(static_cast<int>(hit()), c.found) << "at " << c.x << "," << c.y;
  }
}
