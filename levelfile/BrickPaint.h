// A brick as both programs draw it: the game on its field and in its set
// chooser, the editor on its grid, its palette and its levels panel. One
// drawing, so that what the designer paints is what the player sees.
#pragma once

#include "Graphics.h"
#include "LevelFile.h"

namespace LevelFile {

// Paints a brick of Kind (bkNone paints nothing) and Color into Cell: the
// face, the bevel (light on the top and left, dark on the right and
// bottom), and the marks of the solid kinds: a white cross two pixels wide
// for "C", and a black diagonal over it for "T". The bevel's top line
// starts one pixel right of the cell, and the wide cross reaches a pixel
// past it: a caller that keeps the brick inside its cell clips the canvas
// to it. Pen and brush are left as the drawing last set them.
void DrawLevelBrick(TCanvas& Canvas, const TRect& Cell, TColor Color, TBrickKind Kind);

}  // namespace LevelFile
