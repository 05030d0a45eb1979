// SDL's X11 driver, and the X libraries under it, ask the display whether
// it has each extension they use, one question at a time: nine round trips
// at the program's start, each waiting on the display. The window's device
// asks for all of them together the first time one is asked for on a
// display (on the X library's own connection, XCB's), and answers the later
// questions from what came back. A name not among them goes to the display
// on its own, as before.
#pragma once

namespace platform {

// From now on, the first extension asked for on a display brings the others.
void AskExtensionsTogether();

}  // namespace platform
