// Level sets in the editor: File > New Level Set..., and Level > Levels of
// This Set..., a panel that lists the levels of the set worked on
// (SetFolder) with small pictures, to open one, move it up or down, or
// remove it.
//
// Where sets live, how a set is made and how its levels are renumbered
// safely is LevelSets' (levelfile/): the editor only asks and shows.
// Called by the window's menus; the panel calls the editor procedures
// (vmeprocs) to open a level, and reaches the window only through the
// editor's view.
#pragma once

#include "Graphics.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace LevEdit {

// File > New Level Set...: asks the set's name, author and description,
// makes the set in the player's own sets folder, with its description
// file, and makes it the set worked on. The level on screen stays: a level
// not yet saved goes into the new set at its first save.
void NewLevelSet();

// The number a level of a set has after a renumbering: moving level From
// to place To, or removing level From (To = 0). 0 when Number is the
// level removed.
int NumberAfterMove(int Number, int From, int To);

// The level file drawn small, as the grid shows it: its bricks over its
// own background picture (white without one), Width x Height pixels.
std::unique_ptr<TBitmap> LevelPicture(const std::string& FileName);
constexpr int LevelPictureWidth = 105;
constexpr int LevelPictureHeight = 69;

// The levels of the set worked on, in a window beside the editor's. It
// shows the set as its folder holds it each time it changes.
class TSetLevelsDialog : public QDialog {
 public:
  explicit TSetLevelsDialog(QWidget* Parent);
  // Reads the set again and lists its levels; the selected row stays.
  void Refresh();
  // The row selected (the level's number less one), or -1.
  int Selected() const;
  void Select(int Row);
  // The commands of the buttons, on the selected level.
  void OpenSelected();
  void MoveSelected(int By);  // -1: up, +1: down
  void RemoveSelected();
  // Draws the next picture still to be drawn; false when none was left.
  bool DrawNextPicture();

  QLabel* Heading;
  QLabel* Notes;
  QListWidget* List;
  QPushButton* OpenButton;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QPushButton* RemoveButton;
  QPushButton* CloseButton;
  // The folder listed, with its trailing separator.
  std::string Folder;

 private:
  void UpdateButtons();
  std::vector<int> Waiting;  // rows whose pictures are still to be drawn
  QTimer* Drawer;
};

// Level > Levels of This Set...: shows the panel (made when first needed,
// beside Parent) for the set worked on; says so when there is none.
void ShowSetLevels(QWidget* Parent);
// The panel, while it is open; else null.
TSetLevelsDialog* SetLevelsPanel();
// A level of Folder was saved, or the set worked on changed: an open panel
// lists it again.
void SetLevelsChanged();
// Closes the panel with the window.
void CloseSetLevels();

}  // namespace LevEdit
