// Level > Check, and the warning before a save or a test play: the
// breakable bricks that no ball can ever reach, because solid bricks wall
// them in, named by their cells as the level checker names them
// (LevelCheck.h). The level can still be saved and played: the designer is
// told, and chooses.
//
// Called by the window's Level menu, by the save commands (vmeprocs) and
// by the test play (vmeplay).
#pragma once

#include <string>
#include <vector>

namespace LevEdit {

// The most sentences a message lists; the rest are counted.
constexpr int MaxListedBricks = 10;

// A sentence for each walled-in brick of the level as it stands, row by
// row from the top: "The brick at column 4, row 7 can never be reached:
// solid bricks wall it in."
std::vector<std::string> WalledInSentences();
// The sentences one a line, the first MaxListedBricks of them, then
// "... and N more." for the rest.
std::string WalledInList(const std::vector<std::string>& Sentences);
// Level > Check: says that no brick is walled in, or lists the ones that
// are.
void CheckLevel();
// Before the level is saved (Saving) or played: true to go on. When bricks
// are walled in, lists them and asks whether to save or play anyway; No
// gives false.
bool GoOnDespiteWalledIn(bool Saving);

}  // namespace LevEdit
