#include "platform/script_device.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/png_file.h"
#include "platform/process.h"

namespace platform {

ScriptDevice::ScriptDevice(std::vector<ScriptStep> steps, std::string name, ScriptDeviceOptions options)
    : steps_(std::move(steps)), name_(std::move(name)), options_(options) {}

ScriptDevice::Snapshot ScriptDevice::Now() const {
  Snapshot s;
  s.pointer = pointer_;
  s.keys = keys_.size();
  s.flags = flags_;
  s.generation = source_ != nullptr ? source_().generation : 0;
  s.time = now_;
  return s;
}

void ScriptDevice::Poll() {
  if (TakeStopRequest()) {
    if (quit_ != nullptr) quit_();
    Exit(ExitStatus(0));
  }
  const Snapshot now = Now();
  if (now == last_) {
    ++unchanged_;
  } else {
    last_ = now;
    unchanged_ = 0;
  }
  if (unchanged_ >= kSteadyPolls) {
    TakeStep();
    unchanged_ = 0;
  }
}

void ScriptDevice::TakeStep() {
  for (;;) {
    if (next_ >= steps_.size()) {
      std::fflush(stdout);
      std::fputs("tabelor-script: script ended while the program waits for input\n", stderr);
      std::exit(2);
    }
    const Snapshot before = Now();
    const ScriptStep& step = steps_[next_];
    if (step.kind == StepKind::Type) {
      // One key a step of the device, as if each had a line of its own.
      keys_.push_back(static_cast<std::uint8_t>(step.text[typed_++]));
      if (typed_ < step.text.size()) return;
      typed_ = 0;
      ++next_;
      return;
    }
    ++next_;
    Apply(step);
    if (!(Now() == before)) return;
  }
}

void ScriptDevice::Apply(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Move:
      pointer_.x = window_.ClampX(step.x);
      pointer_.y = window_.ClampY(step.y);
      break;
    case StepKind::Press:
      pointer_.buttons |= step.button;
      break;
    case StepKind::Release:
      pointer_.buttons &= ~step.button;
      break;
    case StepKind::Key:
      for (int i = 0; i < step.key.count; ++i) keys_.push_back(step.key.bytes[static_cast<std::size_t>(i)]);
      break;
    case StepKind::Type:  // taken a key at a time by TakeStep
      break;
    case StepKind::Caps:
      flags_.caps_lock = step.on;
      break;
    case StepKind::Shift:
      flags_.left_shift = step.left_shift;
      flags_.right_shift = step.right_shift;
      break;
    case StepKind::Wait:
      now_ += step.milliseconds;
      break;
    case StepKind::Shot: {
      std::string error;
      const Screen screen = source_ != nullptr ? source_() : Screen{};
      if (!WriteScreenPng(step.file, screen, error)) {
        Fail(name_ + ":" + std::to_string(step.line) + ": cannot write " + QuoteScriptText(step.file) + ": " + error);
      }
      break;
    }
  }
}

void ScriptDevice::Fail(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "tabelor-script: %s\n", message.c_str());
  std::exit(2);
}

PointerState ScriptDevice::ReadPointer() {
  Poll();
  return pointer_;
}

void ScriptDevice::SetPointer(int x, int y) {
  pointer_.x = window_.ClampX(x);
  pointer_.y = window_.ClampY(y);
}

void ScriptDevice::SetPointerWindow(int x1, int y1, int x2, int y2) {
  window_.Set(x1, y1, x2, y2);
  SetPointer(pointer_.x, pointer_.y);
}

bool ScriptDevice::KeyWaiting() {
  Poll();
  return !keys_.empty();
}

int ScriptDevice::ReadKeyByte() {
  Poll();
  // The program waits here for a key; the steps go on until one comes.
  while (keys_.empty()) TakeStep();
  const std::uint8_t byte = keys_.front();
  keys_.pop_front();
  return byte;
}

KeyboardFlags ScriptDevice::ReadKeyboardFlags() {
  Poll();
  return flags_;
}

void ScriptDevice::Exit(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

}  // namespace platform
