// The palette under the names the devices use.
#pragma once

#include "base/palette.h"

namespace platform {

using ::kPalette;
using ::PaletteIndex;

}  // namespace platform
