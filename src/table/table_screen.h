// The home screen: the element tiles, the plain tiles for rows 8 and 9, the
// outline, the overlay and numbering in force, the legend and the tool bar.
#pragma once

void DrawTableScreen();
