// tabelor: the program in a window on the desktop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "platform/device.h"
#include "platform/script_recorder.h"
#include "platform/sdl_device.h"

namespace {

constexpr const char* kUsage = "usage: tabelor [--record FILE]\n";

[[noreturn]] void Complain(const std::string& message) {
  std::fprintf(stderr, "tabelor: %s\n%s", message.c_str(), kUsage);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<platform::ScriptRecorder> recorder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--record" && i + 1 < argc && recorder == nullptr) {
      std::string error;
      recorder = platform::ScriptRecorder::Open(argv[++i], error);
      if (recorder == nullptr) Complain(error);
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      Complain("unknown argument " + std::string(arg));
    }
  }
  platform::InstallDevice(platform::MakeSdlDevice(std::move(recorder)));
  ProgramMain();
}
