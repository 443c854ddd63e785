// The legend of the controls on the heads-up display, below the score:
// drawn from text (vmkeys' LegendLines), engraved in the panel's metal, at
// the size the window is shown so it is sharp at every zoom.
#pragma once

#include <QPainter>

#include <string>
#include <vector>

// Draws Lines on P, whose coordinates are the 1x window's (P may scale
// them); a line too wide for the panel is narrowed to fit it.
void DrawKeyLegend(QPainter& P, const std::vector<std::string>& Lines);

// What a line of the legend needs before any narrowing, in 1x pixels, and
// the widest a line may be on the panel (the fit test measures with these).
double KeyLegendLineWidth(const std::string& Line);
double KeyLegendRoom();
