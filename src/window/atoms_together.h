// SDL's X11 driver asks the display for each of the four dozen atoms it
// uses (the names of window properties and protocols) on its own, at its
// start and at the window's creation: a round trip each, a tenth of a
// millisecond or more apiece, a sixth of the program's start. The window's
// device asks for all of them in one request the first time SDL asks for
// one; the X library keeps the answers, and SDL's own requests find them
// there without a round trip. The names are those SDL 2 asks for; one it
// asks for beyond them goes to the display on its own, as before.
#pragma once

namespace platform {

// From now on, the first atom asked for on each display brings the others.
void AskAtomsTogether();

}  // namespace platform
