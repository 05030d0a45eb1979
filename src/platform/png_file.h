// Screenshots: the picture as an 8-bit RGB PNG file.
#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

// Writes the screen without the mouse cursor. On failure returns false and
// says why in `error`.
bool WriteScreenPng(const std::string& path, const Screen& screen, std::string& error);

}  // namespace platform
