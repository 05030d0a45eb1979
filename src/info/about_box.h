// The About box: title picture, the maker's logo, version, terms of use and
// the author's address on a white panel.
#pragma once

// Draws the panel over the table screen, waits for its OK button, then
// draws the table screen again.
void ShowAbout();
