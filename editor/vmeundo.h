// The level's history: every change the user makes to the level is a step
// that Edit > Undo takes back and Edit > Redo makes again: a stamped cell,
// the name, the background panel, the speed panel.
//
// A step is recorded after its change has been made and shown. Undoing and
// redoing set the cells, the controls and the grid's pixels directly, as
// they were, without the handlers' own work: no dialog opens and no picture
// is read again from its file.
//
// Called by the editor procedures (vmeprocs) after each change and when a
// level is started or opened; the window's Edit menu walks History.
#pragma once

#include "Types.h"
#include "vmtypes.h"

#include <cstdint>
#include <vector>

namespace LevEdit {

// Pixels of GridImage kept as they were seen: a few rectangles.
struct TStrip {
  TRect Area;
  std::vector<std::uint32_t> Pixels;
};
using TPatch = std::vector<TStrip>;
// What a stamp of cell (Col, Row) changes that DrawCell cannot paint again
// as it was: the cell's top row and left column, into which its neighbours'
// drawing reaches, and the column right of it and the row below it, which
// its own reaches.
TPatch StampPatch(int Col, int Row);
// "Stamp": cell (Col, Row) held Before and showed Seen (its StampPatch taken
// before the stamp); it now holds Cells[Col][Row]. Nothing is recorded when
// the cell is written as it was.
void RecordStamp(int Col, int Row, const TCell& Before, TPatch Seen);
// Compares the name, the background panel and the speed panel with what was
// last recorded and records a step for each that changed: "Name",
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
// SetBackground tells what BackImage now shows: White, or a picture, which
// the history keeps so that an undo can show it again.
void BackImageChanged(bool White);

}  // namespace LevEdit
