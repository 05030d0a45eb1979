// The program itself: start-up checks, graphics start, the main loop of the
// table screen, and shutdown. Runs on whatever device main() installed.
#pragma once

#include <cstdint>

[[noreturn]] void ProgramMain();

// Global state of the main loop.
extern std::int16_t Selection;
extern std::uint16_t StartTextMode;
extern bool NumberingCAS, NumberingOldIUPAC, NumberingNewIUPAC;
extern bool OxideOverlayOn, MetalOverlayOn, TraceOverlayOn, OccurrenceOverlayOn, BlockOverlayOn;

[[noreturn]] void Shutdown();
void WriteExitLines();
void FlushKeyboard();
