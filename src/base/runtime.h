// The run-time library's own stops: an I/O error or an exhausted heap ends
// the program at once with a report on the console.
#pragma once

#include <string_view>

// Ends the process with the exit status (0 only for a normal exit).
[[noreturn]] void EndProcess(int status);
// Writes the report (UTF-8) on standard error and ends with status 1.
[[noreturn]] void RunTimeError(std::string_view report);

// From here on EndProcess hands the status to `end`, which ends the process
// its own way (the device closes its window first). Before, and in tests,
// it simply exits.
void EndProcessThrough(void (*end)(int status));
