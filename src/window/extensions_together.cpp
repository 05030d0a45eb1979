#include "window/extensions_together.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

namespace {

// Those SDL 2 asks for, and the libraries it calls (the keyboard's, the
// pointer's, the shared memory's, the cursors').
constexpr std::array<std::string_view, 7> kNames = {
    "XKEYBOARD", "RANDR", "Generic Event Extension", "XInputExtension", "XFIXES", "MIT-SHM", "RENDER"};

struct Answer {
  bool present = false;
  int major = 0, event = 0, error = 0;
};

// The answers for a display, known by its place and its name (a display
// opened after another was closed may take its place). SDL has two open.
struct Asked {
  Display* display = nullptr;
  std::string name;
  std::array<Answer, kNames.size()> answers{};
};

std::atomic<bool> together{false};
std::mutex guard;
std::array<Asked, 4> asked{};
std::size_t next_asked = 0;

using QueryFunction = Bool (*)(Display*, const char*, int*, int*, int*);

void AskAll(Display* display, std::array<Answer, kNames.size()>& answers) {
  xcb_connection_t* connection = XGetXCBConnection(display);
  std::array<xcb_query_extension_cookie_t, kNames.size()> cookies{};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    cookies[i] = xcb_query_extension(connection, static_cast<std::uint16_t>(kNames[i].size()), kNames[i].data());
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookies[i], nullptr);
    answers[i] = reply == nullptr
                     ? Answer{}
                     : Answer{reply->present != 0, reply->major_opcode, reply->first_event, reply->first_error};
    std::free(reply);
  }
}

}  // namespace

namespace platform {

void AskExtensionsTogether() { together = true; }

}  // namespace platform

// The X library's own, in the executable's place: the answers asked for
// together where the name is among them, else the library's question.
extern "C" Bool XQueryExtension(Display* display, const char* name, int* major, int* event, int* error) {
  if (together && display != nullptr && name != nullptr) {
    const std::string_view wanted(name);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (kNames[i] != wanted) continue;
      const std::lock_guard lock(guard);
      const std::string display_name = DisplayString(display) != nullptr ? DisplayString(display) : "";
      Asked* known = nullptr;
      for (Asked& a : asked) {
        if (a.display == display && a.name == display_name) known = &a;
      }
      if (known == nullptr) {
        known = &asked[next_asked];
        next_asked = (next_asked + 1) % asked.size();
        known->display = display;
        known->name = display_name;
        AskAll(display, known->answers);
      }
      const Answer& a = known->answers[i];
      *major = a.present ? a.major : 0;
      *event = a.present ? a.event : 0;
      *error = a.present ? a.error : 0;
      return a.present ? True : False;
    }
  }
  static const auto library = reinterpret_cast<QueryFunction>(dlsym(RTLD_NEXT, "XQueryExtension"));
  return library != nullptr && library(display, name, major, event, error);
}
