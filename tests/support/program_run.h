// One run of the program inside a harness that runs it again and again (the
// soak test, the program fuzzer). The program ends itself through the
// device's Exit, which never returns; a run is therefore a thread of its
// own, and the device ends that thread as Exit would end the process. The
// thread's end unwinds its stack, so every buffer the run holds is let go,
// and the harness goes on with the status. The program never catches it:
// no `catch (...)` lies on its paths.
#pragma once

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

namespace program_run {

inline int& Status() {
  static int status = 0;
  return status;
}

// Ends the run on the program's thread with the status; only a device
// called by a run of RunProgram may call it.
[[noreturn]] inline void EndRun(int status) {
  Status() = status;
  pthread_exit(nullptr);
}

// Runs `program` (say ProgramMain, which ends through EndRun) to its end and
// returns the status EndRun gave; a program that returns gives -1. Only one
// run at a time: the harness waits while it goes.
inline int RunProgram(void (*program)()) {
  Status() = -1;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // As much stack as a process's main thread has.
  pthread_attr_setstacksize(&attributes, std::size_t{8} << 20);
  struct Run {
    void (*program)();
  } run{program};
  const auto body = [](void* arg) -> void* {
    static_cast<Run*>(arg)->program();
    return nullptr;
  };
  pthread_t thread;
  if (pthread_create(&thread, &attributes, body, &run) != 0) {
    std::fputs("cannot start the program's thread\n", stderr);
    std::abort();
  }
  pthread_attr_destroy(&attributes);
  pthread_join(thread, nullptr);
  return Status();
}

}  // namespace program_run
