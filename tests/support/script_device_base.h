// The script device inside a device that a test or harness builds on it:
// every call goes to the script device unless the subclass says otherwise.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/script.h"
#include "platform/script_device.h"

class ScriptDeviceBase : public platform::Device {
 public:
  ScriptDeviceBase(platform::Script script, std::string name) : inner_(std::move(script), std::move(name), {}) {}

  bool HasDisplay() override { return inner_.HasDisplay(); }
  bool HasPointer() override { return inner_.HasPointer(); }
  int GraphicsStartError() override { return inner_.GraphicsStartError(); }
  void SetScreenSource(platform::ScreenSource source) override { inner_.SetScreenSource(source); }
  void SetQuitHandler(platform::QuitHandler handler) override { inner_.SetQuitHandler(handler); }
  void ScreenChanged() override { inner_.ScreenChanged(); }
  platform::PointerState ReadPointer() override { return inner_.ReadPointer(); }
  void SetPointer(int x, int y) override { inner_.SetPointer(x, y); }
  void SetPointerWindow(int x1, int y1, int x2, int y2) override { inner_.SetPointerWindow(x1, y1, x2, y2); }
  bool KeyWaiting() override { return inner_.KeyWaiting(); }
  int ReadKeyByte() override { return inner_.ReadKeyByte(); }
  platform::KeyboardFlags ReadKeyboardFlags() override { return inner_.ReadKeyboardFlags(); }
  void SetTextWait(platform::TextWait wait) override { inner_.SetTextWait(wait); }
  void Delay(unsigned milliseconds) override { inner_.Delay(milliseconds); }
  [[noreturn]] void Exit(int status) override { inner_.Exit(status); }

  // The steps with a last one that the program always sees (a wait) added:
  // once it has been taken, every step before it has been answered.
  static platform::Script EndingWithAWait(std::vector<platform::ScriptStep> steps) {
    platform::ScriptStep last;
    last.kind = platform::StepKind::Wait;
    last.milliseconds = 1;
    steps.push_back(last);
    return platform::Script{std::move(steps), {}};
  }

 protected:
  platform::ScriptDevice inner_;
};
