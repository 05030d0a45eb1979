/* The least a program can spend on a pointer move under X: one window that
   asks for the pointer's moves, takes each from the X library and waits in
   poll for the next, drawing nothing. bench/window.sh measures it beside the
   programs, as the floor of the machine and X server it runs on. */
#include <X11/Xlib.h>
#include <poll.h>

int main(void) {
  Display* display = XOpenDisplay(0);
  if (display == 0) return 1;
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1280, 960, 0, 0, 0);
  XStoreName(display, window, "xfloor");
  XSelectInput(display, window, PointerMotionMask | ExposureMask);
  XMapWindow(display, window);
  XFlush(display);
  struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  XEvent event;
  for (;;) {
    while (XPending(display)) XNextEvent(display, &event);
    if (poll(&connection, 1, -1) < 0) return 1;
  }
}
