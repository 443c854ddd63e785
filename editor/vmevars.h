// All the global variables that store the editor's state: the level being
// painted, the brush, the two pictures, and where the level lives.
//
// The window's handlers and the editor procedures (vmeprocs) read and write
// them directly, all on the window thread.
#pragma once

#include "Graphics.h"
#include "LevelFile.h"
#include "vmtypes.h"

#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

namespace LevEdit {

class TForm1;

// The program's name, and the window caption of a new level.
inline const std::string AppTitle = "Velmora Level Editor";
// The window's client area: the grid's panel on the left, the settings and
// the palette on the right.
constexpr int ClientWidth = 790;
constexpr int ClientHeight = 515;

// The grid is the top of the game's field: its columns, and the rows a
// level is usually painted in; a cell is a brick.
constexpr int GridCols = LevelFile::Columns;
constexpr int GridRows = 23;
constexpr int CellWidth = LevelFile::BrickWidth;
constexpr int CellHeight = LevelFile::BrickHeight;
constexpr int PaletteCols = 2;
constexpr int PaletteRows = 7;

// --- The level ---
extern TCell Cells[GridCols][GridRows];  // the grid, [column][row], row 0 at the top
extern TCell Brush;                      // the palette entry last chosen, stamped whole into cells
extern std::vector<std::string> ExtraRows;  // the opened file's rows past the grid, written back

// --- Pictures (created by the window's creation, freed by its destruction) ---
extern std::unique_ptr<TBitmap> GridImage;  // what the grid shows, every cell painted by DrawCell
extern std::unique_ptr<TBitmap>
    BackImage;  // behind empty cells; no pixels until a picture is loaded

// --- Files ---
extern std::string AppDir;          // DataDir(): where levels/ and images/ are
extern std::string BackgroundFile;  // full path of the custom picture accepted last; empty for none
extern std::string LevelFileName;   // the file last opened or saved; empty for an unnamed level
// The set being worked on: the folder of the level last opened or saved, the
// set last made with New Level Set, or the folder chosen with Set Levels
// Folder; with a trailing separator, empty before any. The level dialogs
// start there while it can be written.
extern std::string SetFolder;
extern std::string SavedText;  // the level's text when last opened, saved or created

// --- History (made and freed with the window) ---
extern std::unique_ptr<QUndoStack> History;  // the steps Edit > Undo and Redo walk through

// --- The window, for the procedures that reach its components ---
extern TForm1* Form1;

}  // namespace LevEdit
