// Sends small changes of the window's surface to the X server as plain
// image requests, which carry the pixels themselves. SDL's own send puts the
// surface's shared memory and then waits for the server's answer, so that
// the program does not write the memory while the server still reads it: a
// round trip, and a second wake-up of the program, for every pointer move.
// A request that carries a few thousand pixels needs no such wait. Where
// the window is not on X11, or its pixels are not the server's own format,
// it declines and SDL sends.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {

class WindowPut {
 public:
  WindowPut();
  ~WindowPut();
  WindowPut(const WindowPut&) = delete;
  WindowPut& operator=(const WindowPut&) = delete;

  // The window whose surface is sent; nothing is asked of the display yet.
  void Attach(SDL_Window* window);
  // Lets go of what was made on the display, before the window goes.
  void Detach();

  // Sends the rectangles of the surface's pixels, when they are few enough
  // to go in the request, and returns whether it did (else nothing was
  // sent). The first call asks the display for the window's format.
  bool Put(const SDL_Surface& surface, const SDL_Rect* rects, int count);

  // Has the X server read the surface's shared pixels once, into a strip
  // of its own memory, without waiting for it and without a change on the
  // screen: the server takes its page faults on them while the program
  // draws, not at the first frame (window/shared_segment.h). Nothing is
  // done where the surface is not shared with the server.
  void Warm(const SDL_Surface& surface);

  // The most pixels, all rectangles together, sent in the request: two
  // pointer boxes at any scale a desktop has, not a whole picture.
  static constexpr long kMostPixels = 64 * 1024;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
