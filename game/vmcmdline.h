// The game's command line:
//   --levels <folder>  plays the levels of that folder instead of levels/
//                      beside the program (a relative path is taken from the
//                      working folder); pictures and sounds still come from
//                      beside the program
//   --new              starts a new game as soon as the window shows
// Qt's own options (-platform, -display, ...) are taken by the application
// object before these are read.
//
// Called by the program entry only: ParseCommandLine before the window is
// built, ApplyCommandLine once it has started up and is shown.
#pragma once

#include <QStringList>

#include <string>

struct TCommandLine {
  std::string LevelsFolder;  // absolute, with a trailing separator; empty: levels/ beside us
  bool NewGame = false;
  std::string Problem;  // what could not be understood, told to the player
};

// Arguments as QCoreApplication::arguments() gives them, the program first.
TCommandLine ParseCommandLine(const QStringList& Arguments);

// Says what could not be understood; points LevelsDir at the chosen folder,
// saying so when it cannot be used (the game then stays on its title
// screen); then starts the new game asked for.
void ApplyCommandLine(const TCommandLine& Options);
