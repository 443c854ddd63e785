// The level's history: every change the user makes to the level is a step
// that Edit > Undo takes back and Edit > Redo makes again: cells stamped,
// painted, erased or filled, the name, the background, the speed.
//
// A step is a change of the level document (vmedoc.h), recorded after it
// was made and shown. Undoing and redoing set the document as it was, then
// show it through the view: no dialog opens and no picture is read again
// from its file. The grid's picture comes back as it was seen, pixel for
// pixel: where a brick's drawing reaches into its neighbours, the edges
// between the cells are kept with the step.
//
// Called by the editor procedures (vmeprocs, vmepaint) after each change
// and when a level is started or opened; the window's Edit menu walks
// History.
#pragma once

#include "Types.h"
#include "vmtypes.h"

#include <cstdint>
#include <vector>

namespace LevEdit {

// Pixels of the grid's picture kept as they were seen: a few rectangles.
struct TStrip {
  TRect Area;
  std::vector<std::uint32_t> Pixels;
};
using TPatch = std::vector<TStrip>;
// What a change of cell (Col, Row) changes that DrawCell cannot paint again
// as it was: the cell's top row and left column, into which its neighbours'
// drawing reaches, and the column right of it and the row below it, which
// its own reaches.
TPatch StampPatch(int Col, int Row);

// A cell changed by a step: what it held, what it holds, and its StampPatch
// as seen before the step first touched it.
struct TCellChange {
  int Col = 0, Row = 0;
  TCell Before, After;
  TPatch SeenBefore;
};
// Records the cells a stamp, a drag or a fill changed, in the order it
// touched them, as one step named Caption ("Stamp", "Paint", "Erase",
// "Fill"). The cells already hold what they got. Nothing is recorded when
// no cell's character changed.
void RecordCells(const char* Caption, std::vector<TCellChange> Changes);
// Compares the name, the background and the speed of the document with what
// was last recorded and records a step for each that changed: "Name",
// "Background", "Speed". Typing into the name or the speed field is one step
// until the field is entered again or another step comes between.
void RecordSettings();
// The name or speed field got the keyboard focus: what is typed now is a
// step of its own.
void StartEditBurst();
// The history starts afresh from the level as it stands (New, Open).
void StartHistory();
// SetBackground is about to paint every cell again: the edges between the
// cells, as they are seen now, are kept for the step.
void GridToBeRepainted();

}  // namespace LevEdit
