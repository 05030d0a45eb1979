#include "window/shared_segment.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>

#include <mutex>

namespace {

std::mutex guard;
platform::SharedSegment last;

using AttachFunction = Bool (*)(Display*, XShmSegmentInfo*);

}  // namespace

namespace platform {

SharedSegment LastSharedSegment() {
  const std::lock_guard lock(guard);
  return last;
}

}  // namespace platform

// The extension library's own, in the executable's place: it notes the
// segment and hands the call on to the library, which does the work.
extern "C" Bool XShmAttach(Display* display, XShmSegmentInfo* info) {
  static const auto library = reinterpret_cast<AttachFunction>(dlsym(RTLD_NEXT, "XShmAttach"));
  if (library == nullptr) return False;
  const Bool attached = library(display, info);
  if (attached && info != nullptr) {
    const std::lock_guard lock(guard);
    last = {display, info->shmseg, info->shmaddr};
  }
  return attached;
}
