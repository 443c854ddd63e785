// Playing the level being edited. The level as it stands, unsaved changes
// included, is written to a fresh temporary folder as level1.dat, exactly as
// a save would write it, with its background picture beside it; the game
// beside the editor is then started on that folder, already playing. A
// level of a set (a file levelN.dat) is played as level N of its set, with
// the set's levels after it: the folder is named as the set's, and holds
// links to the set's files besides the level as it stands. Nothing of the
// user's files changes. A test play is a practice game (--practice): it
// never enters a hall of fame.
//
// The folder goes when the game ends. An editor whose window is closed
// while the game still runs leaves the game alone: the program waits for
// the game to end, then removes the folder.
//
// Called by the window's Test menu, and by the program entry at its end.
#pragma once

#include <string>

namespace LevEdit {

// The game program beside the editor: Velmora, or the command velmora where
// the programs are installed apart from their data.
std::string GameProgram();
// Writes the level into Folder (with a trailing separator) as
// level<Number>.dat, with the background picture beside it when a custom
// one is shown (in place of a link of that name). False when the level
// could not be written.
bool WriteTestLevel(const std::string& Folder, int Number = 1);
// The level's number in its set: N for a file named levelN.dat, else 0.
int SetLevelNumber();
// Puts into Folder a symbolic link to every file of the set in SetDir but
// level<Number>.dat and hidden ones.
void LinkSetFiles(const std::string& Folder, const std::string& SetDir, int Number);
// Test > Play This Level (F9). A level with no brick to break is not played: the
// game would end at once, so the editor says so instead.
void PlayLevel();
// The folder of the game started by PlayLevel while it runs; else empty.
std::string TestGameFolder();
// Waits until the game started by PlayLevel has ended and removes its
// folder; returns at once when none runs.
void WaitForTestGame();

}  // namespace LevEdit
