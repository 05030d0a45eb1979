// When the window may leave the arrow to the system's own pointer: the
// display then draws it wherever the user moves the mouse, and a move costs
// the program no picture to send. That is only so while the system pointer
// stands where the program's pointer is, so that the arrow looks and stands
// as the program would draw it: the same arrow, enlarged by the same whole
// factor, its tip on the same picture pixel. Anything else (the pointer held
// inside its window, placed by the program while the mouse is elsewhere,
// moves the program has not taken yet, the text screen's cell, a picture
// shrunk or not enlarged by a whole factor) has the program draw the arrow.
#pragma once

#include "device/device.h"
#include "device/input_queue.h"

namespace platform {

// What the window knows of the system pointer.
struct SystemPointer {
  // The system can show the arrow at the picture's factor.
  bool arrow_ready = false;
  // The system pointer is over the window, at (x, y) in window pixels.
  bool over_window = false;
  int x = 0;
  int y = 0;
};

// The whole factor by which `mapping` enlarges the 640 x 480 picture, or 0.
constexpr int WholeFactor(const PointerMapping& mapping) {
  if (mapping.width <= 0 || mapping.width % 640 != 0) return 0;
  const int factor = mapping.width / 640;
  return mapping.height == 480 * factor ? factor : 0;
}

// Whether the system pointer shows the arrow in the place of the program's
// pointer `program`.
constexpr bool SystemShowsArrow(const Screen& screen, const PointerMapping& mapping, const PointerState& program,
                                const SystemPointer& system) {
  if (!screen.cursor_visible || screen.cursor_shape != CursorShape::Arrow) return false;
  if (screen.width != 640 || screen.height != 480 || screen.pointer_height != 480) return false;
  if (mapping.driver_width != 640 || mapping.driver_height != 480 || WholeFactor(mapping) == 0) return false;
  if (!system.arrow_ready || !system.over_window) return false;
  return mapping.DriverX(system.x) == program.x && mapping.DriverY(system.y) == program.y;
}

}  // namespace platform
