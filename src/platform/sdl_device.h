// The device of the windowed program: an SDL2 window showing the picture
// scaled up, the system's mouse and keyboard, and real time.
#pragma once

#include <memory>
#include <vector>

#include "platform/compose.h"
#include "platform/device.h"

namespace platform {

// Starts SDL's video; the window opens when the program starts graphics
// (GraphicsStartError), which fails with kSdlWindowError if it cannot.
// Told after each present what was shown and which rectangles of the
// window's pixels were sent to the display (for tests and measurements).
using PresentObserver = void (*)(const Screen& shown, const std::vector<PixelRect>& sent);
std::unique_ptr<Device> MakeSdlDevice(PresentObserver observer = nullptr);

// The graphics library's general error code, given when no window can be made.
inline constexpr int kSdlWindowError = -11;

}  // namespace platform
