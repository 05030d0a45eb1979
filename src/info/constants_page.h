// The page of physical constants, unit conversions and decimal prefixes.
#pragma once

// Draws the page over the whole screen, waits for its OK button, then draws
// the table screen again.
void ShowConstantsPage();
