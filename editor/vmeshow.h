// Showing the level document through the editor's view: its cells painted
// into the grid's picture, and the caption and Save's state that say
// whether it changed.
//
// Called by the editor procedures (vmeprocs, vmepaint) and by undo and redo
// (vmeundo) after they change the document.
#pragma once

#include "Graphics.h"
#include "vmtypes.h"

#include <cstdint>

namespace LevEdit {

// The rectangle of a grid cell, on the grid and in the grid's picture.
TRect CellRect(int Col, int Row);
// Paints cell (Col, Row) of the document into the grid's picture; the caller
// shows it (View->RepaintGrid).
void DrawCell(int Col, int Row);
// Every cell, row by row from the top.
void DrawAllCells();
// A brick as DrawCell paints it: the fill, the bevel and the marker.
void DrawBrick(TCanvas& Canvas, const TRect& R, TColor Color, std::uint8_t Marker);

// Whether the level differs from what was last opened, saved or created:
// the one answer to "changed".
bool LevelChanged();
// "Velmora Level Editor", " - <file name>" for a named level, "*" at the end
// while there are unsaved changes; and Save, enabled while there is a file
// name or a change.
void UpdateCaption();

}  // namespace LevEdit
