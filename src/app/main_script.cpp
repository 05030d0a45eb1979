// tabelor-script: the program run headless from a script, with virtual
// time and screenshots; how every screen is tested.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/program.h"
#include "platform/device.h"
#include "platform/script.h"
#include "platform/script_command_line.h"
#include "platform/script_device.h"

namespace {

[[noreturn]] void Complain(const std::string& message) {
  std::fprintf(stderr, "tabelor-script: %s\n", message.c_str());
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  platform::ScriptCommandLine command;
  const std::string error = platform::ParseScriptCommandLine(argc, argv, command);
  if (!error.empty()) Complain(error + "\n" + std::string(platform::kScriptUsage));

  std::ifstream file(command.script, std::ios::binary);
  if (!file) Complain("cannot read " + command.script);
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) Complain("cannot read " + command.script);

  // The whole script is checked before the program starts.
  platform::ParsedScript script = platform::ParseScript(text.str(), command.script);
  if (!script.error.empty()) Complain(script.error);

  platform::StartWatchdog(command.timeout_seconds);
  platform::InstallDevice(
      std::make_unique<platform::ScriptDevice>(std::move(script.steps), command.script, command.device));
  ProgramMain();
}
