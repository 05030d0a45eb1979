#include "window/atoms_together.h"

#include <X11/Xlib.h>

#include <array>
#include <atomic>

namespace {

constexpr std::array kNames = {"WM_PROTOCOLS",
                               "WM_DELETE_WINDOW",
                               "WM_TAKE_FOCUS",
                               "WM_NAME",
                               "WM_LOCALE_NAME",
                               "_NET_WM_STATE",
                               "_NET_WM_STATE_HIDDEN",
                               "_NET_WM_STATE_FOCUSED",
                               "_NET_WM_STATE_MAXIMIZED_VERT",
                               "_NET_WM_STATE_MAXIMIZED_HORZ",
                               "_NET_WM_STATE_FULLSCREEN",
                               "_NET_WM_STATE_ABOVE",
                               "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_SKIP_PAGER",
                               "_NET_WM_ALLOWED_ACTIONS",
                               "_NET_WM_ACTION_FULLSCREEN",
                               "_NET_WM_NAME",
                               "_NET_WM_ICON_NAME",
                               "_NET_WM_ICON",
                               "_NET_WM_PING",
                               "_NET_WM_WINDOW_OPACITY",
                               "_NET_WM_USER_TIME",
                               "_NET_ACTIVE_WINDOW",
                               "_NET_FRAME_EXTENTS",
                               "_NET_WORKAREA",
                               "_NET_SUPPORTING_WM_CHECK",
                               "_NET_WM_PID",
                               "_NET_WM_WINDOW_TYPE",
                               "_NET_WM_WINDOW_TYPE_NORMAL",
                               "_NET_WM_BYPASS_COMPOSITOR",
                               "_MOTIF_WM_HINTS",
                               "_SDL_WAKEUP",
                               "UTF8_STRING",
                               "STRING",
                               "PRIMARY",
                               "EDID",
                               "XKLAVIER_STATE",
                               "XdndAware",
                               "XdndEnter",
                               "XdndPosition",
                               "XdndStatus",
                               "XdndTypeList",
                               "XdndActionCopy",
                               "XdndDrop",
                               "XdndFinished",
                               "XdndSelection"};

std::atomic<bool> together{false};
// The display whose atoms were asked for last (SDL has one at a time).
std::atomic<Display*> asked{nullptr};

}  // namespace

namespace platform {

void AskAtomsTogether() { together = true; }

}  // namespace platform

// The X library's own, in the executable's place: it looks in the library's
// cache of atoms and asks the display for what is not there, as the
// library's does, by way of the library's request for several names.
extern "C" Atom XInternAtom(Display* display, const char* name, Bool only_if_exists) {
  if (together && asked.exchange(display) != display) {
    std::array<char*, kNames.size()> names{};
    for (std::size_t i = 0; i < kNames.size(); ++i) names[i] = const_cast<char*>(kNames[i]);
    std::array<Atom, kNames.size()> atoms{};
    XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
  }
  char* one = const_cast<char*>(name);
  Atom atom = None;
  XInternAtoms(display, &one, 1, only_if_exists, &atom);
  return atom;
}
