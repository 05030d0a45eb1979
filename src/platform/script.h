// The scripts that drive the headless device: one step a line.
//
//   move X Y                     pointer to (X, Y), confined by the pointer window
//   press left|right|middle      button down
//   release left|right|middle    button up
//   click X Y                    move, press left, release left (three steps)
//   key K                        one key (see KeyNameBytes)
//   type TEXT                    the rest of the line, one key a character
//   caps on|off                  Caps Lock state
//   shift none|left|right|both   which Shift keys are held
//   wait MS                      virtual time passes
//   shot FILE.png                the screen as a PNG
//
// A line whose first non-blank character is '#' is a comment, and so is
// the end of a line from a word that begins with '#' after a step's
// arguments (not in `type`, whose text is the rest of the line).
//
// A script may have at most kMaxScriptBytes, a line at most
// kMaxScriptLineBytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace platform {

enum class StepKind { Move, Press, Release, Key, Type, Caps, Shift, Wait, Shot };

inline constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 4096;

struct ScriptStep {
  StepKind kind = StepKind::Wait;
  int line = 0;           // 1-based line of the script
  int x = 0, y = 0;       // Move
  unsigned button = 0;    // Press, Release: a button bit
  KeyBytes key;           // Key
  std::string text;       // Type: printable ASCII, one key a character
  bool on = false;        // Caps
  bool left_shift = false, right_shift = false;  // Shift
  std::uint64_t milliseconds = 0;                // Wait
  std::string file;                              // Shot
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  // "NAME:LINE: message" for the first bad line; empty when all is well.
  std::string error;
};

ParsedScript ParseScript(std::string_view text, std::string_view name);

// The step as a line of a script that ParseScript reads back as the same
// step (no line end); empty for a key no script can name.
std::string FormatStep(const ScriptStep& step);
// The steps as a script, one line each; steps FormatStep cannot write are
// left out.
std::string FormatScript(const std::vector<ScriptStep>& steps);

// Reads the script file `name` into `text`: empty on success, else what is
// wrong ("NAME: cannot read: it is a directory", a script too long).
std::string ReadScriptFile(const std::string& name, std::string& text);

// The text as messages quote it: in double quotes, at most 60 characters,
// every byte but printable ASCII escaped, so that a script's bytes never
// reach the terminal raw.
std::string QuoteScriptText(std::string_view text);

}  // namespace platform
