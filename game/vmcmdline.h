// The game's command line:
//   --levels <folder>  plays the levels of that folder instead of levels/
//                      beside the program (a relative path is taken from the
//                      working folder); pictures and sounds still come from
//                      beside the program
//   --level <number>   starts every new game of the run at that level of the
//                      folder instead of level 1
//   --new              starts a new game as soon as the window shows
//   --practice         makes every game of the run a practice game, which
//                      enters no hall of fame (the level editor's test
//                      plays)
// Qt's own options (-platform, -display, ...) are taken by the application
// object before these are read.
//
// Called by the program entry only: ParseCommandLine before the window is
// built, ApplyCommandLine once it has started up and is shown.
#pragma once

#include <QStringList>

#include <cstdint>
#include <string>

struct TCommandLine {
  std::string LevelsFolder;  // absolute, with a trailing separator; empty: levels/ beside us
  std::int32_t Level = 0;    // --level's number; 0: not given, or not a level number
  bool NewGame = false;
  bool Practice = false;     // --practice
  std::string Problem;       // what could not be understood, told to the player
  std::string LevelProblem;  // why --level's value is no level number, told too
};

// Arguments as QCoreApplication::arguments() gives them, the program first.
TCommandLine ParseCommandLine(const QStringList& Arguments);

// Says what could not be understood; points LevelsDir at the chosen folder
// and StartLevel at the chosen level, saying so when either cannot be used
// (the game then stays on its title screen); makes the run practice when
// asked; then starts the new game asked for.
void ApplyCommandLine(const TCommandLine& Options);
