// Level sets in the game: which set New plays, the Game > Level Sets...
// chooser, and the small picture of a set's first level.
//
// Called by the command line's start (SelectPlaySet), by the window's menu
// (LevelSets1Click) and by the chooser's dialog through the platform's
// ChooseFromList. Finds sets through LevelSets, reads each set's record
// from its hall of fame (vmscores) and keeps the choice in the settings.
#pragma once

#include "Graphics.h"
#include "LevelSets.h"
#include "vmscores.h"

#include <memory>
#include <string>
#include <vector>

// The set New plays at start: the folder given with --levels when RunFolder
// is not empty, else the set chosen in an earlier run, else the game's own.
// A remembered set that is gone, or can no longer be played, gives the
// game's own, and the start-up trace says so. Points LevelsDir at the set.
void SelectPlaySet(const std::string& RunFolder);
// The set of Key among those found in Where; Problem says in words why
// there is none to play ("" when Key is found and can be played).
LevelSets::TLevelSet RememberedSet(const std::string& Key, const LevelSets::TSetSearch& Where,
                                   std::string& Problem);
// Makes Set the one New plays from now on, and remembers it. A game going
// on keeps its own levels.
void ChoosePlaySet(const LevelSets::TLevelSet& Set);
// New's first step: takes up the set chosen during the last game, and makes
// PlaySet the set of LevelsDir when that was pointed elsewhere.
void SyncPlaySet();
// A kept game is resumed in Set: its levels are played, and the next New
// plays the set chosen for New again.
void PlayResumedSet(const LevelSets::TLevelSet& Set);

// --- The chooser ---
struct TSetChoice {
  LevelSets::TLevelSet Set;
  TSetRecord Record;  // the player's best in it, from its hall of fame
};
struct TSetChooser {
  std::vector<TSetChoice> Rows;
  std::vector<std::string> Notes;  // what the search left out, in words
  int Current = -1;                // the row of the set New plays, or -1
};
// Every set found in Where, each with the player's record, and the row of
// the set whose key is CurrentKey. Reads no level: pictures come later.
TSetChooser OpenSetChooser(const LevelSets::TSetSearch& Where, const std::string& CurrentKey);
// A row as the chooser lists it: the name (and where it is when another
// set has the name), the author, the number of levels and the record; for
// a set that cannot be played, why not.
std::string SetChoiceText(const TSetChoice& Choice);
// The set's first level drawn by the game's brick drawing on the backdrop,
// made small; a blank picture when it cannot be read.
std::unique_ptr<TBitmap> FirstLevelPicture(const LevelSets::TLevelSet& Set);
constexpr int SetPictureWidth = 105;
constexpr int SetPictureHeight = 99;

// Game > Level Sets...: the chooser; the set chosen is played from the next
// New on. A game in play stands still while it is open.
void LevelSets1Click();
