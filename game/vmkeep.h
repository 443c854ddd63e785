// A game never lost by a stray key: Game > End, Game > Exit, Ctrl+Q and the
// close box ask first during a game; quitting keeps the game in a small
// file in the player's data folder, and the next start offers to resume it
// at the start of the level it was on.
//
// Called by the window (its menu and its close event) and by the game
// procedures as a game or a level starts. Speaks to the player only through
// the platform's dialogs; writes the file with the careful writer
// (FileAccess.h).
#pragma once

#include "SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A game as it stood when its level started.
struct TKeptGame {
  std::string SetKey;  // the level set's key (LevelSets::TLevelSet::Key)
  std::int32_t Level = 1;
  std::int32_t Score = 0;
  std::int32_t Lives = 5;
  std::int32_t Flips = 5;
  // What makes it a practice game: the level it began at (above 1: a later
  // start), and whether the "." menu was used in it.
  std::int32_t BeganAt = 1;
  bool PracticeCommand = false;
  bool PracticeRun = false;  // begun in a run started for practice (--practice)
  bool operator==(const TKeptGame&) const = default;
};

// --- The file ---
//
// Line 1 names the format and its version; then one `name=value` a line, in
// this order: set, level, score, lives, flips, began, practice (the "."
// menu was used: 0 or 1), practicerun (0 or 1). Every line
// ends with LF. Nothing else is accepted: a file that differs in any way is
// damaged.

class EKeptGameDamaged : public Exception {
 public:
  explicit EKeptGameDamaged(const std::string& Why) : Exception("Damaged kept game: " + Why) {}
};

// The most bytes a kept game's file may hold.
constexpr std::size_t KeptGameFileLimit = 4 * 1024;

std::string KeptGameText(const TKeptGame& Kept);
// EKeptGameDamaged unless Text is exactly what KeptGameText makes of a game.
TKeptGame ParseKeptGame(const std::string& Text);

// The file, in the player's data folder beside the hall of fame
// (HighScoresFolder); empty when the system names no such folder.
std::string KeptGameFile();

struct TLoadedKeptGame {
  std::optional<TKeptGame> Game;  // none when there is no file, or it was damaged
  std::string Problem;            // empty, or the damaged file and where it went, to be said
};
// The kept game in File. A damaged or unreadable file is set aside, renamed
// as a damaged hall of fame is (FileLock.h: SetAside), and Problem says so.
TLoadedKeptGame LoadKeptGame(const std::string& File = KeptGameFile());
// Writes the file through the careful writer, making the folder if need be.
// EWriteError on failure.
void SaveKeptGame(const TKeptGame& Kept, const std::string& File = KeptGameFile());

// --- The game's side ---

// A game is going on: in play, paused, or between levels.
bool GameInProgress();
// A level has started (New, the next level, a resumed game): the game as it
// stands now is what quitting keeps.
void NoteLevelStart();
// The game quitting would keep now: the one noted at its level's start,
// practice if it has become so since.
TKeptGame GameToKeep();

// The questions, word for word.
std::string EndQuestion();
std::string QuitQuestion();
// Game > End: true when the game may end, asking first during a game (the
// default No). Play stands still while the question is open.
bool ConfirmEndGame();
// Game > Exit, Ctrl+Q and the close box: true when the program may quit.
// During a game it asks first; Yes keeps the game (and when it cannot be
// kept, asks whether to quit all the same).
bool ConfirmQuit();

// At start, once the window is shown: reads the kept game, says what was
// wrong with a damaged one, and offers it (Game > Resume, the title line).
void OfferKeptGame();
// The kept game on offer, if any.
const std::optional<TKeptGame>& KeptGameOffered();
// Game > Resume: plays the kept game on from the start of its level, in its
// set, with its score, lives and flips; it counts as the game it was. A set
// that is gone, or a level no longer in it, is said, and the game stays
// kept.
void ResumeKeptGame();
// Removes the file and the offer: a new game starts while it is on offer,
// or the kept one is resumed.
void ForgetKeptGame();

// The title screen's line for the offer ("" without one), and its drawing.
std::string KeptGameLine();
void DrawKeptGameLine();
