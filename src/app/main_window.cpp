// tabelor: the program in a window on the desktop.
#include <SDL.h>

#include "app/program.h"
#include "platform/runtime.h"
#include "platform/device.h"
#include "platform/process.h"
#include "platform/sdl_device.h"
#include "platform/sdl_message_box.h"

namespace {

// A stop signal closes the window as the user would (from the thread that
// took the signal: SDL's queue may be filled from any thread).
void WakeWindow() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

int main() {
  // Before anything opens a file: a launcher may start us with 1 or 2
  // closed, and the display connection must not take their place.
  if (!platform::MakeStandardDescriptorsValid()) return 1;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  platform::CatchStopSignals(&WakeWindow);
  SetFailureBox(&platform::ShowFailureBox);
  platform::InstallDevice(platform::MakeSdlDevice());
  platform::AcceptStopRequests();
  ProgramMain();
}
