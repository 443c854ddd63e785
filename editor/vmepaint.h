// Painting the grid: a stamp of the brush into one cell, and the mouse's
// strokes. A left-button drag paints every cell the pointer crosses, the
// right button erases, and Shift with either button fills the rectangle
// between the press and the release; each stroke is one step to undo. While
// Mirror is on, every cell changed is changed in its mirror cell too (left to
// right), in the same step.
//
// Called by the window (vmEdit1) with the grid's events, in grid pixels;
// acts on the document through DrawCell and the history (vmeprocs, vmeundo).
#pragma once

#include "Types.h"

#include <utility>
#include <vector>

namespace LevEdit {

// The brush into cell (Col, Row): the arrow keys and a cell made current by
// the program. A step "Stamp".
void StampCell(int Col, int Row);

void GridMouseDown(TMouseButton Button, bool Shift, int X, int Y);
void GridMouseMove(int X, int Y);
void GridMouseUp(TMouseButton Button, int X, int Y);

// Edit > Mirror.
bool MirrorOn();
void SetMirror(bool On);

// The cells of the grid that a straight move of the pointer from (X0, Y0)
// to (X1, Y1) passes over, in order, without the one it starts in; points
// off the grid pass over no cell.
std::vector<std::pair<int, int>> CellsCrossed(int X0, int Y0, int X1, int Y1);

}  // namespace LevEdit
