// The editor procedures: the level's reset, reading and writing, the cells
// and their painting, the background picture, and the commands behind the
// window's menus and buttons.
//
// Called by the window (vmEdit1) from its handlers, and by each other. They
// act on the level document and the globals of vmevars, and reach the window
// only through the editor's view (vmeview.h). Errors the platform raises
// travel up to the handler, which shows them in the default error display.
#pragma once

#include "Graphics.h"
#include "vmedoc.h"
#include "vmeshow.h"
#include "vmeview.h"
#include "vmtypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LevEdit {

// --- The editor's life ---
// The view shows the level from now on: the pictures, the dialogs and the
// history are made, and a new level is started.
void StartEditor(TEditorView& Shown);
// The view goes: everything StartEditor made is freed.
void StopEditor();

// --- The level ---
// Empties the grid and resets every setting: an unnamed, unchanged level.
void NewLevel();
// Whether the level, as a file, is no larger than the game reads; when it
// is not (its name is too long), says so and gives false.
bool LevelFits();
// Writes the level; false when the file could not be written (the old file
// is then as it was), with why in Why when it is given.
bool SaveLevel(const std::string& FileName, std::string* Why = nullptr);
// Why a level file could not be written, in words for a sentence ("permission
// denied", "the disk is full"): what the file system shows of the file and
// its folder, else Err, the system's error number of the failure.
std::string SaveProblem(const std::string& FileName, int Err);
// A system error number in plain words for a sentence.
std::string ErrorWords(int Err);
// Writes the level to FileName and makes it the level's file. When it
// cannot be written, says why, with the folder, and offers to save it in
// the player's own sets folder instead (a save dialog there); false when
// nothing was saved.
bool SaveLevelOrOffer(std::string FileName);
// Reads a level file into the document and shows it; false when there is
// no such file. A file of fewer than 3 lines, or whose speed is no number,
// raises the platform's error, what was read before it kept.
bool OpenLevel(const std::string& FileName);
// The lines SaveLevel writes: the document's.
std::vector<std::string> LevelLines();
// Shows the whole document: the settings and every cell. The caption waits
// for the caller to say whether the level counts as saved.
void ShowLevel();

// --- Cells ---
// The palette entry in column Col, row Row of the palette.
TCell PaletteEntry(int Col, int Row);
// Its tooltip: the colour's name and the character it writes, "Red (1)".
std::string PaletteHint(int Col, int Row);

// --- Background ---
// Empty: the white background; else the picture FileName (BMP or JPEG by its
// content, 525 x 405 or 525 x 495), which becomes the document's picture.
// Every cell is painted again over it. A JPEG file that libjpeg refuses
// raises "JPEG error #<its message number>".
void SetBackground(const std::string& FileName);

// --- Commands ---
void ChoosePaletteEntry(int Col, int Row);  // the palette's entry becomes the brush
void FileNew();
void FileOpen();
// Opens FileName as the level (the unsaved changes were asked about), or
// says it cannot ("Load aborted") and starts a new level.
void OpenLevelFile(const std::string& FileName);
// Whether Folder is a level set: it holds the description file or level1.dat.
bool IsLevelSet(const std::string& Folder);
// Save and Save As: true when the level was saved. An unnamed level is
// given a name first. Once the level is written, its custom picture is
// copied beside it, and the status bar says what became of it.
bool FileSave();
bool FileSaveAs();
void ChooseBackground();
void UseDefaultBackground();
void UseCustomBackground();
void UseDefaultSpeed();
void UseCustomSpeed();
// The name or the speed field was edited: Text or Value as it now reads.
void NameEdited(const std::string& Text);
void SpeedEdited(int Value);
void ChooseLevelsFolder();
// Asks about unsaved changes, if there are any: true to go on (saved or
// discarded), false to stay (Cancel, or the save failed).
bool AskToSaveChanges();

// --- Unsaved changes and the caption ---
// The level as it is now counts as saved.
void MarkSaved();
// Where the file dialogs start until a level is opened or saved, never a
// folder that cannot be written: the folder chosen with Set Levels Folder,
// else the player's own sets folder (made when it is not there yet), else
// the home folder, else the working folder ("").
std::string StartFolder();

// --- The editor's settings (vmLevEdit.ini) ---
// View > Grid Lines: lines between the cells, on the screen only.
bool GridLinesSetting();
void SetGridLinesSetting(bool Shown);

}  // namespace LevEdit
