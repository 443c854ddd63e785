// The hall of fame: the ten best games, kept in a small text file in the
// player's data folder.
//
// The table itself is a plain value with pure operations; the file
// operations read and write it; the last two are the game's side, called by
// the game procedures when a game ends and by the window's High Scores
// command. They speak to the player only through the platform's dialogs.
#pragma once

#include "SysUtils.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct THighScore {
  std::int32_t Score = 0;
  std::int32_t Level = 0;  // the level reached
  std::string Name;
  std::string Date;  // the day the game ended, yyyy-mm-dd
  bool operator==(const THighScore&) const = default;
};

struct THighScores {
  std::vector<THighScore> Entries;  // best first; equal scores in the order they were made
  std::string LastName;             // the name given last, offered next time ("": none yet)
  bool operator==(const THighScores&) const = default;
};

constexpr std::size_t MaxHighScores = 10;
constexpr int MaxNameChars = 20;

// --- The table ---

// The index a game with Score would take, or -1 when it does not enter: a
// score must be above 0 and, in a full table, above the last entry.
int HighScoreRank(const THighScores& Table, std::int32_t Score);
// Puts Entry in its place, after the entries with the same score, and drops
// any entry pushed past the tenth. Returns Entry's index, or -1 when it does
// not enter (the table is then unchanged).
int AddHighScore(THighScores& Table, const THighScore& Entry);
// A typed name as the table keeps it: control characters become spaces,
// spaces are trimmed and runs of them made one, the rest is cut after 20
// characters (not bytes), and nothing left gives "Player". Bytes that are
// not UTF-8 become U+FFFD.
std::string PlayerName(const std::string& Typed);

// --- The file ---
//
// Line 1 names the format and its version, line 2 holds the last name used
// (possibly empty), and each further line one entry, best first: score,
// level, date and name, separated by tabs. Every line ends with LF. Nothing
// else is accepted: a file that differs in any way is damaged.

// A table file that cannot be read as one.
class EHighScoresDamaged : public Exception {
 public:
  explicit EHighScoresDamaged(const std::string& Why);
};

// The most bytes a table file may hold: ten entries take well under 2 KiB.
constexpr std::size_t HighScoresFileLimit = 16 * 1024;

std::string HighScoresText(const THighScores& Table);
// EHighScoresDamaged unless Text is exactly what HighScoresText makes of
// some table.
THighScores ParseHighScores(const std::string& Text);

// The player's data folder for the game (with a trailing separator; empty
// when the system names none) and the table file in it.
//
// Each level set has its own table. The game's own set keeps the table
// where it always was, so the table of earlier runs stays its table; every
// other set keeps one in the "highscores" folder beside it, named after the
// set's key with what no file name may hold made safe.
std::string HighScoresFolder();
std::string HighScoresFileFor(const std::string& SetKey);
// The table of the set being played (PlaySetKey()).
std::string HighScoresFileName();
// The key of the set whose levels are played: the chosen set's, or the
// key of the levels folder when that was pointed elsewhere.
std::string PlaySetKey();
// Points the folder elsewhere, so tests never touch the player's own; "" ends that.
void SetHighScoresFolderForTesting(const std::string& Folder);

// The table is changed by one copy of the game at a time, under a lock file
// beside it: the table's name with ".lock" added (FileLock.h). A copy waits
// at most HighScoresLockWait for it. A lock whose game has ended is taken
// over at once, and one made on another machine once it is older than
// HighScoresStaleLock; the lock of a game still running here is never taken
// over, however old. What is in the lock's place and is no lock (a folder,
// a FIFO, a file of something else) is set aside or taken over, and said.
constexpr int HighScoresLockWait = 5000;    // milliseconds
constexpr int HighScoresStaleLock = 30000;  // milliseconds: far longer than any update

// Another copy of the game held the table's lock for the whole wait.
class EHighScoresBusy : public Exception {
 public:
  EHighScoresBusy(const std::string& FileName, long long Pid)
      : Exception(Pid > 0 ? "Another copy of the game (program " + std::to_string(Pid) +
                                ") is updating the high-score table " + FileName
                          : "Another program is writing the high-score table's lock " + FileName +
                                ".lock") {}
};

struct TLoadedHighScores {
  THighScores Table;
  // Empty, or what went wrong with the file, to be said once.
  std::string Problem;
  // False when a damaged file could not be set aside: it is left alone and
  // nothing may be written over it.
  bool Writable = true;
};

// The table in the file; an empty one when there is no file yet. A damaged
// or unreadable file is set aside under the lock, renamed to the first free
// name of ".bad", ".bad.1", ".bad.2" ... added to its own, and an empty
// table returned, with Problem naming the file kept.
TLoadedHighScores LoadHighScores(const std::string& File = HighScoresFileName());
// Writes the table to a temporary file beside the table file and renames it
// over it, creating the folder if need be: the file is always either the
// old table or the new one. EWriteError when that fails. Takes no lock:
// EnterHighScore is the update.
void SaveHighScores(const THighScores& Table, const std::string& File = HighScoresFileName());

struct TEnteredHighScore {
  THighScores Table;  // the table as written
  // The entry's place in it, or -1 when other games filled the table with
  // better scores since the player's score was seen to enter.
  int Index = -1;
  // Empty, or the damaged file that was found and set aside, to be said.
  std::string Problem;
};

// The update, one step under the lock: reads the file as it is now (a
// damaged one set aside), adds Entry, makes Entry's name the last one used
// and writes the table back. EHighScoresBusy when the lock is not had in
// time; EWriteError when the folder, the lock or the file cannot be made,
// or a damaged file cannot be set aside.
TEnteredHighScore EnterHighScore(const THighScore& Entry,
                                 const std::string& File = HighScoresFileName());

// --- The game's side ---

// Why the game being played is a practice game, which never enters the
// table; a game may have several reasons. A whole game of any set counts in
// that set's table; trying levels out (a later start, the "." menu) does
// not.
enum TPracticeReason : std::uint8_t {
  prLaterStart = 2,       // it began after level 1: --level
  prPracticeCommand = 4,  // a command of the "." menu changed it
  prPracticeRun = 8,      // the game was started with --practice (a test play)
};
// The level the game being played began at: StartLevel, or for a resumed
// game the level it began at before it was kept.
std::int32_t GameBeganAt();
// The reasons of the game being played, together; 0 when it counts.
std::uint8_t PracticeReasons();
// What the end of a practice game says instead of asking for a name: that
// it is not entered, and why.
std::string PracticeMessage(std::uint8_t Reasons);
// At the end of a game with Score above 0. A practice game is told so once
// and the table is not touched. Otherwise, when Score enters the table,
// asks for the player's name (the last name used offered), enters the game
// and shows the table as written, with the entry picked out. Cancel enters
// nothing. The message, the question and the table leave InView, a part of
// the dialog owner (the game-over picture on the field), in view. Any
// trouble with the file is said in a message box and the game goes on.
void RecordGameEnd(std::int32_t Score, std::int32_t LevelReached, const TRect& InView = {});
// The Game > High Scores command: the table of the set being played as
// its file holds it; a list above it, when other sets are found, switches
// to another set's table.
void ShowHighScores();

// What a set's table says of the player there: the best score and the
// highest level reached, 0 for none. Reads the file without a lock and
// sets nothing aside: a damaged table says nothing.
struct TSetRecord {
  std::int32_t BestScore = 0;
  std::int32_t HighestLevel = 0;
};
TSetRecord SetRecord(const std::string& SetKey);
