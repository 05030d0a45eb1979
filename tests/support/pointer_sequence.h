// A fake device whose pointer goes through a list of states, each for a
// number of reads, and stays in the last: a user who presses and lets go
// while a modal screen polls.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "fake_device.h"

class PointerSequence : public FakeDevice {
 public:
  struct Phase {
    int x, y;
    unsigned buttons;
    int reads;
  };
  std::vector<Phase> phases;
  // Called on every read with the index of the phase in force.
  std::function<void(std::size_t phase)> watch;

  platform::PointerState ReadPointer() override {
    while (current_ + 1 < phases.size() && used_ >= phases[current_].reads) {
      ++current_;
      used_ = 0;
    }
    ++used_;
    if (watch) watch(current_);
    platform::PointerState state;
    state.x = phases[current_].x;
    state.y = phases[current_].y;
    state.buttons = phases[current_].buttons;
    return state;
  }

 private:
  std::size_t current_ = 0;
  int used_ = 0;
};
