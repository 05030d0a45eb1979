#include "window/display_wait.h"

#include <SDL.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/XInput2.h>
#endif
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include "window/x11_window.h"

namespace platform {

namespace {

// The wait's wake-up descriptor, for Wake from another thread.
std::atomic<int> wake_descriptor{-1};

}  // namespace

DisplayWait::DisplayWait() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) { wake_descriptor = wake_; }

DisplayWait::~DisplayWait() {
  int expected = wake_;
  wake_descriptor.compare_exchange_strong(expected, -1);
  if (wake_ >= 0) close(wake_);
}

void DisplayWait::Attach(SDL_Window* window) {
  display_ = -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  const X11Window x11 = X11WindowOf(window);
  if (wake_ >= 0 && x11.display != nullptr) {
    display_ = ConnectionNumber(x11.display);
    connection_ = x11.display;
    window_ = x11.window;
  }
#else
  (void)window;
#endif
}

void DisplayWait::Detach() {
  display_ = -1;
  connection_ = nullptr;
  pumped_ = false;
}

DisplayWait::MoveRead DisplayWait::NextMove(int& x, int& y, bool& read) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* connection = static_cast<Display*>(connection_);
  if (connection == nullptr) return MoveRead::Other;
  if (XEventsQueued(connection, QueuedAlready) == 0) {
    // One read of everything sent; then the queue is all there is.
    if (read) return MoveRead::Empty;
    read = true;
    if (XEventsQueued(connection, QueuedAfterReading) == 0) return MoveRead::Empty;
  }
  XEvent event;
  XPeekEvent(connection, &event);
  if (event.type == MotionNotify && event.xmotion.window == window_ && event.xmotion.same_screen) {
    XNextEvent(connection, &event);
    x = event.xmotion.x;
    y = event.xmotion.y;
    return MoveRead::Move;
  }
  if (event.type == GenericEvent) {
    if (input_extension_ == 0) {
      int first_event = 0, first_error = 0;
      if (!XQueryExtension(connection, "XInputExtension", &input_extension_, &first_event, &first_error)) {
        input_extension_ = -1;
      }
    }
    // SDL asks for the raw moves of every pointer over the whole screen,
    // for a relative mode the program never uses: each move then comes
    // twice. The first one seen asks the display to send them no more.
    if (event.xcookie.extension == input_extension_ && event.xcookie.evtype == XI_RawMotion) {
      XNextEvent(connection, &event);
      if (!raw_moves_stopped_) {
        raw_moves_stopped_ = true;
        Select(DefaultRootWindow(connection), XI_RawMotion, false);
      }
      return MoveRead::Skipped;
    }
    // A device came or went: a touch screen may be among them. The
    // extension's moves come again until the next one finds none.
    if (event.xcookie.extension == input_extension_ && event.xcookie.evtype == XI_HierarchyChanged && core_moves_) {
      core_moves_ = false;
      touch_checked_ = false;
      Select(window_, XI_Motion, true);
      return MoveRead::Other;
    }
    // SDL has the extension's own moves sent to the window, so that it can
    // tell those a touch screen's touches make up (it takes the touches
    // themselves) from the mouse's. With no touch screen there are none
    // such, and the core moves, a quarter of the size and read without
    // the extension's parsing, do as well (SDL takes them too).
    if (event.xcookie.extension == input_extension_ && event.xcookie.evtype == XI_Motion) {
      XNextEvent(connection, &event);
      if (!touch_checked_) {
        touch_checked_ = true;
        if (!TouchScreenPresent()) {
          core_moves_ = true;
          Select(window_, XI_Motion, false);
        }
      }
      if (XGetEventData(connection, &event.xcookie) == 0) return MoveRead::Skipped;
      const auto* device = static_cast<const XIDeviceEvent*>(event.xcookie.data);
      const bool move = device->event == window_ && (device->flags & XIPointerEmulated) == 0;
      x = static_cast<int>(device->event_x);
      y = static_cast<int>(device->event_y);
      XFreeEventData(connection, &event.xcookie);
      return move ? MoveRead::Move : MoveRead::Skipped;
    }
  }
  return MoveRead::Other;
#else
  (void)x;
  (void)y;
  return MoveRead::Other;
#endif
}

// Each change keeps everything else SDL asked for, and is sent at once: a
// wait that follows may not ask the display before it sleeps.
void DisplayWait::Select(unsigned long window, int event, bool on) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* connection = static_cast<Display*>(connection_);
  int count = 0;
  XIEventMask* masks = XIGetSelectedEvents(connection, window, &count);
  if (masks == nullptr) return;
  const auto bit = static_cast<unsigned char>(1u << (event & 7));
  for (int i = 0; i < count; ++i) {
    if (masks[i].deviceid != XIAllMasterDevices || masks[i].mask_len * 8 <= event) continue;
    unsigned char& byte = masks[i].mask[event >> 3];
    byte = static_cast<unsigned char>(on ? byte | bit : byte & ~bit);
  }
  XISelectEvents(connection, window, masks, count);
  XFree(masks);
  XFlush(connection);
#else
  (void)window;
  (void)event;
  (void)on;
#endif
}

bool DisplayWait::TouchScreenPresent() {
#if defined(SDL_VIDEO_DRIVER_X11)
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(static_cast<Display*>(connection_), XIAllDevices, &count);
  if (devices == nullptr) return true;
  bool touch = false;
  for (int i = 0; i < count && !touch; ++i) {
    for (int c = 0; c < devices[i].num_classes && !touch; ++c) touch = devices[i].classes[c]->type == XITouchClass;
  }
  XIFreeDeviceInfo(devices);
  return touch;
#else
  return true;
#endif
}

void DisplayWait::Pumped() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (connection_ == nullptr) return;
  pumped_request_ = XNextRequest(static_cast<Display*>(connection_));
  pumped_ = true;
#endif
}

void DisplayWait::Wait(int milliseconds) {
  if (display_ < 0) {
    if (milliseconds < 0) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, milliseconds);
    }
    return;
  }
  // What the display has sent already, read on the way (a present's reply
  // brings the events before it), and what is still to be sent to it;
  // nothing, when nothing was asked of the display since SDL last read all
  // it had (asking costs several reads of its socket).
  bool quiet = false;
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* connection = static_cast<Display*>(connection_);
  quiet = pumped_ && connection != nullptr && XNextRequest(connection) == pumped_request_ &&
          XEventsQueued(connection, QueuedAlready) == 0;
#endif
  pumped_ = false;
  if (!quiet) SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  // A signal's interruption is a wake-up like any other: the caller looks
  // and waits again.
  pollfd fds[2] = {{display_, POLLIN, 0}, {wake_, POLLIN, 0}};
  if (poll(fds, 2, milliseconds) > 0 && (fds[1].revents & POLLIN) != 0) {
    std::uint64_t count = 0;
    if (read(wake_, &count, sizeof count) < 0) count = 0;
  }
}

void DisplayWait::Wake() {
  const int fd = wake_descriptor.load();
  if (fd < 0) return;
  const std::uint64_t one = 1;
  if (write(fd, &one, sizeof one) < 0) return;
}

}  // namespace platform
