// The editor's view: the one door through which the editor procedures reach
// the window that shows the level, as the game's procedures reach theirs
// through TGameView.
//
// The procedures call it through View (vmevars.h). The editor's window
// (TForm1) implements it; tests may install a recording one instead. A view
// reports the user's edits to the procedures (vmeprocs, vmepaint) and never
// changes the level itself.
#pragma once

#include "Graphics.h"
#include "vmedoc.h"

#include <string>

namespace LevEdit {

class TEditorView {
 public:
  virtual ~TEditorView() = default;

  // --- The grid ---
  // The grid's picture, 525 x 405 or the size of the picture behind it:
  // DrawCell paints every cell into it, and the grid shows its top
  // 525 x 345 one to one.
  virtual TBitmap& GridPicture() = 0;
  // Shows Area of the picture on the screen again, at once.
  virtual void RepaintGrid(const TRect& Area) = 0;

  // --- The panels ---
  // The level's name, its background choice and picture name, its speed
  // choice and value, as Doc holds them.
  virtual void ShowSettings(const TLevelDoc& Doc) = 0;
  // The palette's chosen entry.
  virtual void ShowPaletteChoice(int Col, int Row) = 0;

  // --- The window ---
  virtual void SetCaption(const std::string& Text) = 0;
  virtual void SetSaveEnabled(bool Enabled) = 0;
  // The status line: what became of the last save, or of a set made.
  virtual void SetStatus(const std::string& Text) = 0;
  // The window comes to the front again (a test game has ended).
  virtual void BringToFront() = 0;
  // A level of the set worked on was saved or opened: what the window
  // shows of the set (its levels panel) is brought up to date.
  virtual void SetChanged() = 0;
};

}  // namespace LevEdit
