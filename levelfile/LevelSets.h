// Level sets: where they are found, what each one is, and the safe changes
// the level editor makes to one. The game and the level editor both build
// on this, so that both see the same sets.
//
// A level set is a folder holding level1.dat, level2.dat, ... and the
// pictures they name, and optionally the description file levelset.txt:
// UTF-8 text, one `key=value` a line, with the keys `name`, `author` and
// `description`; other keys, blank lines and lines starting with `#` are
// ignored. Without it, or without a name in it, the folder's name is the
// set's name. A set has as many levels as there are consecutive numbers
// from 1: level1, level2 and level5 make a set of 2 levels with a gap.
//
// Where sets are found, in the order they are listed:
//   the game's own set "Velmora"   DataDir() + "levels/"
//   sets shipped with the game     DataDir() + "levelsets/<folder>/"
//   the player's own sets          $XDG_DATA_HOME/Velmora/levels/<folder>/
//                                  (~/.local/share/Velmora/levels/<folder>/)
//   a folder given for the run     --levels <folder>
// In a sets folder, names starting with "." are not sets (they are hidden,
// and the renumbering's temporary names start so). A symbolic link is
// followed only when the folder it leads to, once resolved, is still under
// the sets folder: the editor renames and writes files in a set, and must
// never do so in a folder the player did not put among their sets. A link
// that leads elsewhere is listed as a set that cannot be played, saying
// where it leads; a folder outside is played with --levels.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LevelSets {

// The description file's name in a set's folder, and the most bytes it may
// hold: a larger one is not read.
inline const std::string DescriptionFile = "levelset.txt";
constexpr std::size_t DescriptionSizeLimit = 64 * 1024;
// A name, author or description longer than this many characters is cut.
constexpr std::size_t MaxValueChars = 200;
// The game's own set's name.
inline const std::string GameSetName = "Velmora";

// The most entries of a sets folder that are looked at, and the most sets
// read from it (the first ones by folder name); the list says when some
// were left out.
constexpr int MaxFolderEntries = 100000;
constexpr int MaxSetsPerFolder = 1000;
// The most levels counted in a set, and the most entries of a set's folder
// looked at to count them; past either the count stops and says so.
constexpr int MaxLevels = 100000;
constexpr int MaxSetEntries = 200000;

enum class TSetKind {
  skGame,     // the game's own levels
  skShipped,  // a set shipped with the game
  skOwn,      // one of the player's own sets
  skFolder,   // the folder given with --levels for this run
};

struct TLevelSet {
  TSetKind Kind = TSetKind::skOwn;
  std::string Folder;      // the set's folder, with a trailing separator
  std::string FolderName;  // its last part, as the file system gives it
  // From the description file, or the fallback: the folder's name (for the
  // game's own set, GameSetName) and no author or description.
  std::string Name;
  std::string Author;
  std::string Description;
  // Why the description file was not used, in words ("levelset.txt is not
  // UTF-8 text"); empty when it was used or is absent.
  std::string DescriptionProblem;
  int LevelCount = 0;  // consecutive levels from level1.dat
  // Set when counting stopped at MaxLevels or MaxSetEntries: the set has at
  // least LevelCount levels.
  bool CountCapped = false;
  // The first gap: the first missing number (LevelCount + 1) when a level
  // with a higher number exists, and the lowest such number; 0 for none.
  int GapAt = 0;
  int NextAfterGap = 0;
  // Whether New can play it, and why not in words when it cannot ("it has
  // no level1.dat").
  bool Playable = false;
  std::string Problem;
  // Left by an interrupted renumbering that could not be finished or
  // undone; empty normally.
  std::string RenumberProblem;
  // Another listed set has the same name: show where this one is.
  bool NameShared = false;

  // What the set is known by, for the remembered choice and its hall of
  // fame: "game", "shipped:<folder>", "own:<folder>", "folder:<canonical
  // path>".
  std::string Key() const;
  // The gap in words, for the chooser: "level3.dat is missing, so
  // level5.dat and after are not played"; empty without a gap.
  std::string GapText() const;
  // Where it is, for telling apart sets of one name: "the game's own
  // levels", "shipped with the game (<folder>)", "your sets (<folder>)", or
  // the folder given with --levels.
  std::string Place() const;
};

// The folders where sets are found, each with a trailing separator.
std::string GameSetFolder();      // DataDir() + "levels/"
std::string ShippedSetsFolder();  // DataDir() + "levelsets/"
// $XDG_DATA_HOME/Velmora/levels/, with ~/.local/share for an unset, empty
// or relative XDG_DATA_HOME; empty when there is no home to put it in.
std::string OwnSetsFolder();
// OwnSetsFolder(), made with its missing parents (mode 0700) when it is not
// there yet. EWriteError ("Cannot create folder <name>: <reason>") when it
// cannot be made or is no folder.
std::string MakeOwnSetsFolder();

// Reads one set: its description, its levels and whether it can be played.
// An interrupted renumbering in its folder is finished or undone first.
TLevelSet ReadLevelSet(const std::string& Folder, TSetKind Kind);

struct TSetList {
  std::vector<TLevelSet> Sets;
  // What was left out, in words ("Only the first 1000 of the 10000 folders
  // in <folder> are listed.").
  std::vector<std::string> Notes;
  // The set the --levels folder is: the one appended for it, or the set
  // found elsewhere that is the same folder; -1 without --levels.
  int RunSet = -1;
};

struct TSetSearch {
  std::string GameFolder = GameSetFolder();
  std::string ShippedFolder = ShippedSetsFolder();
  std::string OwnFolder = OwnSetsFolder();
  std::string RunFolder;  // --levels; empty when not given
};

// Every set found: the game's own first, then the shipped sets, then the
// player's, each group by name (then by folder), and last the --levels
// folder. A sets folder that is missing or unreadable adds nothing (and a
// note when it is there but cannot be read).
TSetList FindLevelSets(const TSetSearch& Where = {});

// Writes the set's description file through the careful writer: name,
// author and description replace the keys' values (line breaks become
// spaces), other lines of a readable file are kept. EWriteError on failure.
void WriteSetDescription(const std::string& Folder, const std::string& Name,
                         const std::string& Author, const std::string& Description);

// Makes a new set in SetsFolder (MakeOwnSetsFolder() for the player's):
// a folder named after Name, with its description file. The folder's name
// is Name with "-" for a character no folder name may hold, without
// leading dots, "Level set" when nothing is left, and " 2", " 3", ...
// after it when it is taken. Returns the folder, with a trailing separator.
// EWriteError ("Cannot create folder <name>: <reason>.") on failure, with
// no folder left behind.
std::string CreateLevelSet(const std::string& SetsFolder, const std::string& Name,
                           const std::string& Author, const std::string& Description = {});

// The first number from 1 with no level file (nor anything else) of that
// name in the folder: where a new level of the set is saved.
int NextFreeLevel(const std::string& Folder);
// "level<Number>.dat" in Folder.
std::string LevelPath(const std::string& Folder, int Number);
// The number of a file name the game plays as a level: "level<n>.dat" as
// the game writes it (no leading zero), n from 1 to MaxLevels; 0 for any
// other name.
int LevelNumberOf(const std::string& FileName);

// Renumbering the levels 1..LevelCount of a set. Either finishes, or raises
// EWriteError (with the reason in words) and leaves every level under its
// old number or, once past the point of no return, under its new one; an
// interruption (a crash, a full disk) is finished or undone by the next
// ReadLevelSet of the folder. No level is lost and no two files ever have
// one number.
// Moves level From to place To; the levels between move one place towards
// From (To = From - 1 moves a level up, From + 1 down).
void MoveLevel(const std::string& Folder, int From, int To);
// Removes level Number and moves every level after it up one place.
void RemoveLevel(const std::string& Folder, int Number);
// Finishes or undoes an interrupted renumbering in Folder; true when there
// was none or it is now done, false (Why says why) when it could not be.
bool RecoverRenumbering(const std::string& Folder, std::string* Why = nullptr);

// Tests fail renames with this; empty: the system's rename.
void SetRenameForTesting(std::function<int(const char* From, const char* To)> Rename);

}  // namespace LevelSets
