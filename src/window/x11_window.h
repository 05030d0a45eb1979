// The X display and window under an SDL window, where SDL's driver shows
// it on X11: what the window's own requests to the X server go to.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace platform {

struct X11Window {
  Display* display = nullptr;  // none: not on X11
  ::Window window = 0;
};

inline X11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace platform

#endif
