// tabelor: the program in a window on the desktop.
#include "app/program.h"
#include "platform/device.h"
#include "platform/sdl_device.h"

int main() {
  platform::InstallDevice(platform::MakeSdlDevice());
  ProgramMain();
}
