#include "window/window_put.h"

#include <SDL.h>

#include <algorithm>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <unistd.h>

#include "window/shared_segment.h"
#include "window/x11_window.h"
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

struct WindowPut::State {
  Display* display = nullptr;
  ::Window window = 0;
  bool checked = false;
  bool usable = false;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  // An image over the surface's own pixels, made again when the surface
  // changes; the pixels stay SDL's.
  XImage* image = nullptr;
  const void* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;

  void DropImage() {
    if (image == nullptr) return;
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
    pixels = nullptr;
  }

  // The window's visual, once; the pixels are sent as they are only when
  // they are the server's format for it: 32 bits each, the same masks, the
  // same byte order as this machine's.
  bool Check(const SDL_Surface& surface) {
    if (checked) return usable;
    checked = true;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.visual == nullptr) return false;
    const SDL_PixelFormat& format = *surface.format;
    const int native = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    if (format.BytesPerPixel != 4 || ImageByteOrder(display) != native || attributes.visual->red_mask != format.Rmask ||
        attributes.visual->green_mask != format.Gmask || attributes.visual->blue_mask != format.Bmask) {
      return false;
    }
    visual = attributes.visual;
    depth = attributes.depth;
    gc = XCreateGC(display, window, 0, nullptr);
    usable = gc != nullptr;
    return usable;
  }

  bool Image(const SDL_Surface& surface) {
    if (image != nullptr && pixels == surface.pixels && width == surface.w && height == surface.h &&
        pitch == surface.pitch) {
      return true;
    }
    DropImage();
    image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, static_cast<char*>(surface.pixels),
                         static_cast<unsigned>(surface.w), static_cast<unsigned>(surface.h), 32, surface.pitch);
    if (image == nullptr) return false;
    if (image->bits_per_pixel != 32 || image->bytes_per_line != surface.pitch) {
      DropImage();
      usable = false;
      return false;
    }
    pixels = surface.pixels;
    width = surface.w;
    height = surface.h;
    pitch = surface.pitch;
    return true;
  }
};

WindowPut::WindowPut() : state_(std::make_unique<State>()) {}

WindowPut::~WindowPut() = default;

void WindowPut::Attach(SDL_Window* window) {
  Detach();
  const X11Window x11 = X11WindowOf(window);
  state_->display = x11.display;
  state_->window = x11.window;
}

void WindowPut::Detach() {
  State& s = *state_;
  s.DropImage();
  if (s.gc != nullptr) XFreeGC(s.display, s.gc);
  s = State{};
}

void WindowPut::Warm(const SDL_Surface& surface) {
  State& s = *state_;
  if (s.display == nullptr || surface.pixels == nullptr || surface.w <= 0 || surface.h <= 0) return;
  const SharedSegment shared = LastSharedSegment();
  if (shared.display != s.display || shared.address != surface.pixels) return;
  if (!s.Check(surface) || !s.Image(surface)) return;
  // A column of pixels at a time into a pixmap of one column: columns a
  // page apart, and the last, read a pixel of every page each row lies on,
  // and the server copies a few thousand pixels, not the whole picture.
  const int step = std::max(1, static_cast<int>(sysconf(_SC_PAGESIZE) / 4));
  const Pixmap column =
      XCreatePixmap(s.display, s.window, 1, static_cast<unsigned>(surface.h), static_cast<unsigned>(s.depth));
  XShmSegmentInfo info{};
  info.shmseg = shared.id;
  info.shmid = -1;
  info.shmaddr = static_cast<char*>(surface.pixels);
  info.readOnly = True;
  s.image->obdata = reinterpret_cast<char*>(&info);
  for (int x = 0;; x += step) {
    XShmPutImage(s.display, column, s.gc, s.image, std::min(x, surface.w - 1), 0, 0, 0, 1,
                 static_cast<unsigned>(surface.h), False);
    if (x >= surface.w - 1) break;
  }
  s.image->obdata = nullptr;
  XFreePixmap(s.display, column);
  XFlush(s.display);
}

bool WindowPut::Put(const SDL_Surface& surface, const SDL_Rect* rects, int count) {
  State& s = *state_;
  if (s.display == nullptr || surface.pixels == nullptr) return false;
  long pixels = 0;
  for (int i = 0; i < count; ++i) pixels += static_cast<long>(rects[i].w) * rects[i].h;
  if (pixels > kMostPixels || !s.Check(surface) || !s.Image(surface)) return false;
  const auto send = [&s](const SDL_Rect& r) {
    XPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
              static_cast<unsigned>(r.h));
  };
  // The pointer's old and new boxes overlap after a small move: their
  // bounding box is fewer pixels than the two (the surface holds the whole
  // picture, so the pixels between them are sent as they are).
  SDL_Rect both{};
  if (count == 2) SDL_UnionRect(&rects[0], &rects[1], &both);
  if (count == 2 && static_cast<long>(both.w) * both.h <= pixels) {
    send(both);
  } else {
    for (int i = 0; i < count; ++i) send(rects[i]);
  }
  XFlush(s.display);
  return true;
}

#else

struct WindowPut::State {};

WindowPut::WindowPut() : state_(std::make_unique<State>()) {}
WindowPut::~WindowPut() = default;
void WindowPut::Attach(SDL_Window*) {}
void WindowPut::Detach() {}
void WindowPut::Warm(const SDL_Surface&) {}
bool WindowPut::Put(const SDL_Surface&, const SDL_Rect*, int) { return false; }

#endif

}  // namespace platform
