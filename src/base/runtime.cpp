#include "base/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void (*process_end)(int status) = nullptr;
}

void EndProcessThrough(void (*end)(int status)) { process_end = end; }

void EndProcess(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  if (process_end != nullptr) process_end(status);
  std::exit(status);
}

void RunTimeError(std::string_view report) {
  std::fflush(stdout);
  std::string line(report);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  EndProcess(1);
}
