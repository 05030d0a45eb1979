#include "platform/script_device.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/png_file.h"
#include "platform/process.h"

namespace platform {

ScriptDevice::ScriptDevice(std::vector<ScriptStep> steps, std::string name, ScriptDeviceOptions options)
    : steps_(std::move(steps)), name_(std::move(name)), options_(options) {}

ScriptDevice::Snapshot ScriptDevice::Seen() const {
  Snapshot s;
  s.pointer = queue_.Pointer();
  s.keys = queue_.KeyBytesWaiting();
  s.flags = flags_;
  s.generation = source_ != nullptr ? source_().generation : 0;
  s.time = now_;
  return s;
}

void ScriptDevice::Poll() {
  deadlines_.Break();
  if (TakeStopRequest()) {
    if (quit_ != nullptr) quit_();
    Exit(ExitStatus(0));
  }
  const Snapshot now = Seen();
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
    const Snapshot before = Seen();
    const ScriptStep& step = steps_[next_];
    if (step.kind == StepKind::Type) {
      // One key a step of the device, as if each had a line of its own.
      queue_.RecordKey(KeyBytes::Char(static_cast<std::uint8_t>(step.text[typed_++])));
      queue_.Take(PointerMapping{});
      if (typed_ < step.text.size()) return;
      typed_ = 0;
      ++next_;
      return;
    }
    ++next_;
    Apply(step);
    if (!(Seen() == before)) return;
  }
}

void ScriptDevice::Apply(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Move:
      queue_.RecordPointer(step.x, step.y, queue_.RecordedButtons());
      queue_.Take(PointerMapping{});
      break;
    case StepKind::Press:
    case StepKind::Release: {
      const PointerState& p = queue_.Pointer();
      const unsigned held = queue_.RecordedButtons();
      queue_.RecordPointer(p.x, p.y, step.kind == StepKind::Press ? held | step.button : held & ~step.button);
      queue_.Take(PointerMapping{});
      break;
    }
    case StepKind::Key:
      queue_.RecordKey(step.key);
      queue_.Take(PointerMapping{});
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
  return queue_.Pointer();
}

void ScriptDevice::SetPointer(int x, int y) { queue_.SetPointer(x, y); }

void ScriptDevice::SetPointerWindow(int x1, int y1, int x2, int y2) { queue_.SetPointerWindow(x1, y1, x2, y2); }

bool ScriptDevice::KeyWaiting() {
  Poll();
  return queue_.KeyWaiting();
}

int ScriptDevice::ReadKeyByte() {
  Poll();
  // The program waits here for a key; the steps go on until one comes.
  while (!queue_.KeyWaiting()) TakeStep();
  return queue_.PopKey();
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
