// The seven property charts: one element property against the atomic
// number, drawn below the chart menu's strip (rows 51..479) in white axes
// and a yellow curve on magenta.
#pragma once

#include <string_view>

// Clears the chart area and writes the title, the horizontal caption and
// the vertical caption (reading bottom to top, centred on y = 240); leaves
// the colour white for the axes.
void DrawChartFrame(std::string_view title, std::string_view x_caption, std::string_view y_caption);

void ChartAtomicMass();
void ChartMeltingPoint();
void ChartBoilingPoint();
void ChartElectronegativity();
void ChartIonizationEnergy();
void ChartAtomicRadius();
void ChartDensity();
