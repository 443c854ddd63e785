// All the global variables that store the editor's state: the level being
// edited and the one last saved, the brush, the picture behind the bricks,
// the dialogs, where the level lives, and the view that shows it.
//
// The editor procedures (vmeprocs, vmepaint, vmeundo, vmeplay, vmesets) read
// and write them, all on the window thread; the window reaches them only
// through the procedures.
#pragma once

#include "FileDialogs.h"
#include "Graphics.h"
#include "vmedoc.h"
#include "vmeview.h"

#include <QUndoStack>

#include <memory>
#include <optional>
#include <string>

namespace LevEdit {

// The program's name, and the window caption of a new level, in the
// language installed.
std::string AppTitle();
// The window's client area: the grid's panel on the left, the settings and
// the palette on the right.
constexpr int ClientWidth = 790;
constexpr int ClientHeight = 515;

// --- The level ---
extern TLevelDoc Doc;  // the level being edited
// The level as last opened, saved or created; none when what is shown was
// never saved (its file was removed from its set).
extern std::optional<TLevelDoc> SavedDoc;
extern TCell Brush;  // the palette entry last chosen, stamped whole into cells

// --- Pictures ---
// Behind empty cells: the custom picture shown, or white; no pixels until a
// picture is first loaded.
extern std::unique_ptr<TBitmap> BackImage;

// --- Files ---
extern std::string AppDir;         // DataDir(): where levels/ and images/ are
extern std::string LevelFileName;  // the file last opened or saved; empty for an unnamed level
// The set being worked on: the folder of the level last opened or saved, the
// set last made with New Level Set, or the folder chosen with Set Levels
// Folder; with a trailing separator, empty before any. The level dialogs
// start there while it can be written.
extern std::string SetFolder;
// The dialogs of File > Open, Save As and the background's Select...
extern std::unique_ptr<TOpenDialog> OpenDialog1;
extern std::unique_ptr<TSaveDialog> SaveDialog1;
extern std::unique_ptr<TOpenDialog> BackgroundOD;

// --- History ---
extern std::unique_ptr<QUndoStack> History;  // the steps Edit > Undo and Redo walk through

// --- The view that shows the level (StartEditor to StopEditor) ---
extern TEditorView* View;

}  // namespace LevEdit
