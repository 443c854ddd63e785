// The level checker: plays a level headless with the game's own procedures,
// a bot at the paddle, and says whether it was cleared, in how many ticks
// and with how many lives lost; a level the bot could not clear is said with
// the bricks that remained, and first of all the bricks that solid bricks
// wall in, from the grid alone.
//
// The game runs on the recording view with no window, the message boxes
// recorded and no sleeping: one session holds the game's state for as long
// as it lives, so only one may exist at a time.
#pragma once

#include "LevelCheck.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Checker {

// How one game of a level ended.
enum class TEnding {
  Cleared,      // every breakable brick was broken
  GameOver,     // the last life was lost
  OutOfTime,    // the bot played MaxTicks ticks without clearing it
  CapsuleSkip,  // a next-level capsule was caught with bricks left
  NotPlayable,  // the game could not start it (Why says why)
};
std::string EndingText(TEnding Ending);

struct TRun {
  std::uint32_t Seed = 0;
  TEnding Ending = TEnding::NotPlayable;
  std::int64_t Ticks = 0;   // ticks of play, the resting ball's too
  std::int64_t GameMs = 0;  // the game time they make: each tick lasts the level's speed
  int LivesLost = 0;
  int FlipsUsed = 0;
  std::vector<LevelFile::TCellPlace> Remaining;  // the breakable bricks left
  std::string Why;                               // NotPlayable: the game's message
};

struct TLevelReport {
  std::string File;
  std::string Title;
  std::vector<LevelFile::TCellPlace> WalledIn;  // from the grid, before playing
  std::vector<TRun> Runs;
  std::string Error;  // the file could not be read as a level
  // Read, with no brick walled in, and cleared in every run. A walled-in
  // brick fails the level even when a game broke it: only a flip timed to
  // the tick, in a solid brick's edge, sends the ball through.
  bool Cleared() const;
};

struct TCheckOptions {
  std::vector<std::uint32_t> Seeds = {1, 2, 3, 4};
  // Ticks of play after which the bot gives up; at the usual speeds more
  // than half an hour of game time.
  std::int64_t MaxTicks = 150000;
};

class TCheckSession {
 public:
  // Starts the game from the program's data folder (its pictures), with
  // everything it writes kept in a temporary folder.
  TCheckSession();
  ~TCheckSession();
  TCheckSession(const TCheckSession&) = delete;
  TCheckSession& operator=(const TCheckSession&) = delete;

  TLevelReport Check(const std::string& LevelFile, const TCheckOptions& Options = {});

 private:
  struct TState;
  std::unique_ptr<TState> State;
};

// The level files of a set's folder in play order (level1.dat, level2.dat,
// ... while there is one), or the one file given.
std::vector<std::string> LevelFilesOf(const std::string& Path);

}  // namespace Checker
