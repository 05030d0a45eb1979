#include "app/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/device.h"

namespace {
bool use_device = false;
}

void EndProcessThroughDevice() { use_device = true; }

void EndProcess(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  if (use_device) platform::TheDevice().Exit(status);
  std::exit(status);
}

void RunTimeError(std::string_view report) {
  std::fflush(stdout);
  std::string line(report);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  EndProcess(1);
}
