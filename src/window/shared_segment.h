// Where the X server is on this machine, SDL's window surface lies in
// memory shared with it. The server reads those pages for the first time
// at the window's first frame, and a first read costs it dear (page faults,
// mostly): for a 1280 x 960 surface, some 1,200 pages, several milliseconds
// of the server's before the first frame shows, four fifths of the frame's
// cost; a second read of the same pages is cheap. Knowing which
// segment SDL gave the server, the window's device has the server read the
// pages while the program still draws its first picture (window_put.h).
#pragma once

struct _XDisplay;

namespace platform {

struct SharedSegment {
  _XDisplay* display = nullptr;
  // The server's name for the segment, and where it lies in this process.
  unsigned long id = 0;
  const void* address = nullptr;
};

// The segment SDL gave the server last, or one with no display.
SharedSegment LastSharedSegment();

}  // namespace platform
