#include "platform/sdl_message_box.h"

#include <SDL.h>
#include <unistd.h>

#include <string>

namespace platform {

void ShowFailureBox(std::string_view message) {
  if (isatty(STDERR_FILENO) == 1) return;
  const std::string text(message);
  // Without a display this fails at once, which is all that can be done.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tabelor", text.c_str(), nullptr);
}

}  // namespace platform
