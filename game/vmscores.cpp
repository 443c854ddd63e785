#include "vmscores.h"

#include "Dialogs.h"
#include "FileAccess.h"
#include "FileLock.h"
#include "LevelSets.h"
#include "Translate.h"
#include "vmconstvar.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <limits>

namespace {

const std::string Header = "Velmora high scores 1";
const std::string FileName = "highscores.txt";
// The folder, beside the game's own table, of the other sets' tables.
const std::string SetTablesFolder = "highscores/";
// A set's key in a table's file name is cut after this many bytes; a hash
// of the whole key keeps keys that differ only further on, or only in what
// was made safe, apart.
constexpr std::size_t MaxKeyInName = 80;
// The name of a player who gave none, in the player's language.
const char* const DefaultName = QT_TRANSLATE_NOOP("vmscores", "Player");
std::string Caption() { return "Velmora - " + Tr("vmscores", "High Scores"); }

// How long a copy of the game sleeps between two tries at the lock.
constexpr int LockRetry = 50;  // milliseconds

std::string& FolderOverride() {
  static std::string Folder;
  return Folder;
}

std::vector<std::string> Split(const std::string& Text, char Separator) {
  std::vector<std::string> Parts;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Stop = Text.find(Separator, Start);
    Parts.push_back(Text.substr(Start, Stop - Start));
    if (Stop == std::string::npos) return Parts;
    Start = Stop + 1;
  }
}

// A whole number from 1 up to the largest 32-bit one, written as the table
// writes it: digits only, no leading zero.
bool ParseCount(const std::string& Text, std::int32_t& Value) {
  if (Text.empty() || Text.size() > 10 || Text[0] == '0') return false;
  long long N = 0;
  for (char C : Text) {
    if (C < '0' || C > '9') return false;
    N = N * 10 + (C - '0');
  }
  if (N > std::numeric_limits<std::int32_t>::max()) return false;
  Value = std::int32_t(N);
  return true;
}

bool IsDate(const std::string& Text) {
  const QString S = QString::fromStdString(Text);
  const QDate D = QDate::fromString(S, Qt::ISODate);
  return D.isValid() && D.toString(Qt::ISODate) == S;
}

std::string Today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

TShownTable TableOf(const THighScores& Table, int Highlight, const TRect& InView) {
  TShownTable View;
  View.Caption = Caption();
  View.Columns = {Tr("vmscores", "Score"), Tr("vmscores", "Level"), Tr("vmscores", "Name"),
                  Tr("vmscores", "Date")};
  View.RightAligned = {0, 1};
  View.EmptyText = Tr("vmscores", "No games in the hall of fame yet.");
  View.Highlight = Highlight;
  View.InView = InView;
  for (const THighScore& E : Table.Entries)
    View.Rows.push_back({IntToStr(E.Score), IntToStr(E.Level), E.Name, E.Date});
  return View;
}

void ShowTableOf(const THighScores& Table, int Highlight, const TRect& InView) {
  ShowTable(TableOf(Table, Highlight, InView));
}

// The table's lock, held while this lives. The wait sleeps through the
// platform, so tests that replace the sleeper do not wait.
class TTableLock {
 public:
  explicit TTableLock(const std::string& File) : Lock(Take(File)) {}
  // What was in the lock's place and was taken over or set aside.
  const std::string& Note() const { return Lock.Note(); }

 private:
  static TFileLock Take(const std::string& File) {
    try {
      return TFileLock(File + ".lock", HighScoresLockWait, HighScoresStaleLock, LockRetry);
    } catch (const ELockBusy& E) {
      throw EHighScoresBusy(File, E.Pid);
    }
  }
  TFileLock Lock;
};

std::string Sentences(const std::string& A, const std::string& B) {
  return A.empty() ? B : B.empty() ? A : A + " " + B;
}

// Reads the table in File into Table; true also when there is no file.
bool ReadTable(const std::string& File, THighScores& Table) {
  struct stat St {};
  if (::lstat(File.c_str(), &St) != 0 && errno == ENOENT) return true;
  try {
    Table = ParseHighScores(ReadGuardedFile(File, HighScoresFileLimit));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

std::string CannotSetAside(const std::string& File, const std::string& Why) {
  return FormatText(Tr("vmscores",
                       "The high-score table %1 is damaged or cannot be read, and it could not be "
                       "set aside (%2). It is left as it is, and no score is kept."),
                    {File, Why});
}

// The table file File, its folder made if need be.
std::string FileInMadeFolder(const std::string& File) {
  if (File.empty()) throw EWriteError(Tr("vmscores", "There is no data folder to keep it in"));
  const std::string Folder = File.substr(0, File.rfind('/') + 1);
  if (!QDir().mkpath(QString::fromStdString(Folder)))
    throw EWriteError(FormatText(Tr("vmscores", "Cannot create folder %1"), {Folder}));
  return File;
}

// A set's key as part of a file name: letters, digits, "-", "_" and "."
// kept, anything else "_", then a hash of the whole key.
std::string SafeKeyName(const std::string& Key) {
  std::string Name;
  for (char C : Key.substr(0, MaxKeyInName)) {
    const bool Keep = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
                      C == '-' || C == '_' || C == '.';
    Name += Keep ? C : '_';
  }
  std::uint32_t Hash = 2166136261u;  // FNV-1a
  for (unsigned char C : Key) Hash = (Hash ^ C) * 16777619u;
  char Hex[9];
  std::snprintf(Hex, sizeof Hex, "%08x", Hash);
  return Name + "-" + Hex;
}

// The table in File, under the lock: a damaged one is set aside.
TLoadedHighScores ReadOrSetAside(const std::string& File) {
  TLoadedHighScores Loaded;
  if (ReadTable(File, Loaded.Table)) return Loaded;
  Loaded.Table = {};
  const std::string Bad = SetAside(File);
  if (Bad.empty()) {
    Loaded.Problem = CannotSetAside(File, std::strerror(errno));
    Loaded.Writable = false;
  } else {
    Loaded.Problem = FormatText(Tr("vmscores",
                                   "The high-score table %1 was damaged or could not be read. It "
                                   "has been set aside as %2, and a new table is started."),
                                {File, Bad});
  }
  return Loaded;
}

}  // namespace

// ---------------------------------------------------------------------------
// The table

int HighScoreRank(const THighScores& Table, std::int32_t Score) {
  if (Score <= 0) return -1;
  std::size_t Index = 0;
  // An equal score goes after the ones already there: the earlier game keeps
  // its place.
  while (Index < Table.Entries.size() && Table.Entries[Index].Score >= Score) Index++;
  return Index < MaxHighScores ? int(Index) : -1;
}

int AddHighScore(THighScores& Table, const THighScore& Entry) {
  const int Index = HighScoreRank(Table, Entry.Score);
  if (Index < 0) return -1;
  Table.Entries.insert(Table.Entries.begin() + Index, Entry);
  if (Table.Entries.size() > MaxHighScores) Table.Entries.resize(MaxHighScores);
  return Index;
}

std::string PlayerName(const std::string& Typed) {
  QString Clean;
  for (char32_t C : QString::fromUtf8(Typed.data(), qsizetype(Typed.size())).toUcs4()) {
    const QChar::Category Kind = QChar::category(C);
    // A tab or a line end would break the table file's lines.
    if (Kind == QChar::Other_Control || Kind == QChar::Separator_Line ||
        Kind == QChar::Separator_Paragraph)
      C = U' ';
    Clean.append(QString::fromUcs4(&C, 1));
  }
  std::u32string Chars;
  for (uint C : Clean.simplified().toUcs4()) Chars.push_back(char32_t(C));
  if (Chars.size() > std::size_t(MaxNameChars)) Chars.resize(MaxNameChars);
  const QString Name = QString::fromStdU32String(Chars).trimmed();
  return Name.isEmpty() ? Tr("vmscores", DefaultName) : Name.toStdString();
}

// ---------------------------------------------------------------------------
// The file

std::string HighScoresText(const THighScores& Table) {
  std::string Text = Header + "\n" + Table.LastName + "\n";
  for (const THighScore& E : Table.Entries)
    Text += IntToStr(E.Score) + "\t" + IntToStr(E.Level) + "\t" + E.Date + "\t" + E.Name + "\n";
  return Text;
}

EHighScoresDamaged::EHighScoresDamaged(const std::string& Why)
    : Exception(FormatText(Tr("vmscores", "Damaged high-score table: %1"), {Why})) {}

THighScores ParseHighScores(const std::string& Text) {
  const auto Damaged = [](const char* Why) { return EHighScoresDamaged(Tr("vmscores", Why)); };
  if (Text.empty() || Text.back() != '\n')
    throw Damaged(QT_TRANSLATE_NOOP("vmscores", "it does not end a line"));
  const std::vector<std::string> Lines = Split(Text.substr(0, Text.size() - 1), '\n');
  if (Lines[0] != Header)
    throw EHighScoresDamaged(FormatText(Tr("vmscores", "it does not begin with \"%1\""), {Header}));
  if (Lines.size() < 2)
    throw Damaged(QT_TRANSLATE_NOOP("vmscores", "the last name used is missing"));
  if (Lines.size() - 2 > MaxHighScores)
    throw Damaged(QT_TRANSLATE_NOOP("vmscores", "more than ten entries"));
  THighScores Table;
  Table.LastName = Lines[1];
  if (!Table.LastName.empty() && PlayerName(Table.LastName) != Table.LastName)
    throw Damaged(QT_TRANSLATE_NOOP("vmscores", "line 2 is no name"));
  for (std::size_t i = 2; i < Lines.size(); i++) {
    // Why line i + 1 is damaged.
    const auto AtLine = [&](const char* Why) {
      return EHighScoresDamaged(
          FormatText(Tr("vmscores", Why), {IntToStr(static_cast<long long>(i + 1))}));
    };
    const std::vector<std::string> Fields = Split(Lines[i], '\t');
    THighScore E;
    if (Fields.size() != 4)
      throw AtLine(QT_TRANSLATE_NOOP("vmscores", "line %1 does not hold four fields"));
    if (!ParseCount(Fields[0], E.Score) || !ParseCount(Fields[1], E.Level))
      throw AtLine(
          QT_TRANSLATE_NOOP("vmscores", "line %1: the score or the level is no number above 0"));
    E.Date = Fields[2];
    E.Name = Fields[3];
    if (!IsDate(E.Date)) throw AtLine(QT_TRANSLATE_NOOP("vmscores", "line %1: no date"));
    if (PlayerName(E.Name) != E.Name)
      throw AtLine(QT_TRANSLATE_NOOP("vmscores", "line %1: no name"));
    if (!Table.Entries.empty() && Table.Entries.back().Score < E.Score)
      throw AtLine(QT_TRANSLATE_NOOP("vmscores", "line %1 is out of order"));
    Table.Entries.push_back(E);
  }
  return Table;
}

std::string HighScoresFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  // The folder is named after the application, which the program's entry
  // sets to the game's title.
  const QString Folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return Folder.isEmpty() ? std::string() : Folder.toStdString() + "/";
}

std::string HighScoresFileFor(const std::string& SetKey) {
  const std::string Folder = HighScoresFolder();
  if (Folder.empty()) return {};
  LevelSets::TLevelSet Game;
  Game.Kind = LevelSets::TSetKind::skGame;
  if (SetKey == Game.Key()) return Folder + FileName;
  return Folder + SetTablesFolder + SafeKeyName(SetKey) + ".txt";
}

std::string HighScoresFileName() { return HighScoresFileFor(PlaySetKey()); }

std::string PlaySetKey() {
  if (!PlaySet.Folder.empty() && PlaySet.Folder == LevelsDir) return PlaySet.Key();
  LevelSets::TLevelSet Folder;
  // Before start-up no folder is chosen: the game's own levels it will be.
  Folder.Kind = LevelsDir.empty() || LevelsDir == AppDir + "levels/"
                    ? LevelSets::TSetKind::skGame
                    : LevelSets::TSetKind::skFolder;
  Folder.Folder = LevelsDir;
  return Folder.Key();
}

void SetHighScoresFolderForTesting(const std::string& Folder) {
  FolderOverride() = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
}

TLoadedHighScores LoadHighScores(const std::string& File) {
  TLoadedHighScores Loaded;
  // The file is only ever replaced whole, so reading needs no lock.
  if (File.empty() || ReadTable(File, Loaded.Table)) return Loaded;
  try {
    TTableLock Lock(File);
    // Read again: another copy may have set it aside and started anew.
    Loaded = ReadOrSetAside(File);
    Loaded.Problem = Sentences(Lock.Note(), Loaded.Problem);
    return Loaded;
  } catch (const Exception& E) {
    Loaded.Table = {};
    Loaded.Problem = CannotSetAside(File, E.Message());
    Loaded.Writable = false;
    return Loaded;
  }
}

void SaveHighScores(const THighScores& Table, const std::string& TableFile) {
  WriteWholeFile(FileInMadeFolder(TableFile), HighScoresText(Table));
}

TEnteredHighScore EnterHighScore(const THighScore& Entry, const std::string& TableFile) {
  const std::string File = FileInMadeFolder(TableFile);
  TTableLock Lock(File);
  TLoadedHighScores Now = ReadOrSetAside(File);
  if (!Now.Writable) throw EWriteError(Now.Problem);
  TEnteredHighScore Entered;
  Entered.Problem = Sentences(Lock.Note(), Now.Problem);
  Entered.Table = Now.Table;
  Entered.Table.LastName = Entry.Name;
  Entered.Index = AddHighScore(Entered.Table, Entry);
  WriteWholeFile(File, HighScoresText(Entered.Table));
  return Entered;
}

// ---------------------------------------------------------------------------
// The game's side

std::int32_t GameBeganAt() { return ResumedBeganAt > 0 ? ResumedBeganAt : StartLevel; }

std::uint8_t PracticeReasons() {
  std::uint8_t Reasons = 0;
  if (GameBeganAt() > 1) Reasons |= prLaterStart;
  if (PracticeCommandUsed) Reasons |= prPracticeCommand;
  if (PracticeRun || ResumedPracticeRun) Reasons |= prPracticeRun;
  return Reasons;
}

std::string PracticeMessage(std::uint8_t Reasons) {
  std::vector<std::string> Why;
  if (Reasons & prLaterStart)
    Why.push_back(FormatText(Tr("vmscores", "it began at level %1"), {IntToStr(GameBeganAt())}));
  if (Reasons & prPracticeCommand) Why.push_back(Tr("vmscores", "the \".\" menu was used"));
  if (Reasons & prPracticeRun)
    Why.push_back(Tr("vmscores", "the game was started for practice (--practice)"));
  std::string Text = Tr("vmscores", "This was a practice game");
  for (std::size_t i = 0; i < Why.size(); i++)
    Text += (i == 0 ? ": " : i + 1 == Why.size() ? Tr("vmscores", " and ") : ", ") + Why[i];
  return Text + ". " + Tr("vmscores", "Practice games are not entered in the hall of fame.");
}

void RecordGameEnd(std::int32_t Score, std::int32_t LevelReached, const TRect& InView) {
  if (Score <= 0) return;
  if (const std::uint8_t Reasons = PracticeReasons()) {
    ShowMessage(PracticeMessage(Reasons), InView);
    return;
  }
  // The table is the one of the set the game was played in, whatever is
  // chosen meanwhile.
  const std::string File = HighScoresFileName();
  const TLoadedHighScores Loaded = LoadHighScores(File);
  if (!Loaded.Problem.empty()) ShowMessage(Loaded.Problem);
  if (!Loaded.Writable || HighScoreRank(Loaded.Table, Score) < 0) return;

  // The name is asked before the update, so the question never holds the
  // lock: another copy of the game may enter its own game meanwhile.
  std::string Typed = Loaded.Table.LastName;
  if (!InputQuery(
          Caption(),
          FormatText(Tr("vmscores", "Your score of %1 enters the hall of fame.\nYour name:"),
                     {IntToStr(Score)}),
          Typed, MaxNameChars, InView))
    return;
  const THighScore Entry{Score, LevelReached, PlayerName(Typed), Today()};

  TEnteredHighScore Entered;
  for (;;) {
    try {
      Entered = EnterHighScore(Entry, File);
      break;
    } catch (const EHighScoresBusy& E) {
      if (MessageDlg(ErrorDisplayText(E.Message()) + " " +
                         FormatText(Tr("vmscores",
                                       "It has not finished within %1 seconds.\n\nTry again? If "
                                       "not, your score of %2 is not entered."),
                                    {IntToStr(HighScoresLockWait / 1000), IntToStr(Score)}),
                     {TModalResult::mrYes, TModalResult::mrNo}) == TModalResult::mrNo)
        return;
    } catch (const Exception& E) {
      ShowMessage(FormatText(Tr("vmscores",
                                "The high-score table could not be saved: %1 The table on disk is "
                                "unchanged, and the game goes on."),
                             {ErrorDisplayText(E.Message())}));
      // The entry is shown all the same, in the table as it was read.
      Entered.Table = Loaded.Table;
      Entered.Index = AddHighScore(Entered.Table, Entry);
      break;
    }
  }
  if (!Entered.Problem.empty()) ShowMessage(Entered.Problem);
  if (Entered.Index < 0)
    ShowMessage(FormatText(Tr("vmscores",
                              "Your score of %1 no longer enters the hall of fame: better games "
                              "were entered while you gave your name."),
                           {IntToStr(Score)}));
  ShowTableOf(Entered.Table, Entered.Index, InView);
}

void ShowHighScores() {
  // The sets to switch between: every set found, and the one being played
  // when it is none of them.
  LevelSets::TSetSearch Where;
  Where.RunFolder = PlaySet.Kind == LevelSets::TSetKind::skFolder ? PlaySet.Folder : "";
  const LevelSets::TSetList Found = LevelSets::FindLevelSets(Where);
  std::vector<std::string> Keys, Names;
  for (const LevelSets::TLevelSet& S : Found.Sets) {
    Keys.push_back(S.Key());
    Names.push_back(S.NameShared ? S.Name + " (" + S.Place() + ")" : S.Name);
  }
  const std::string Playing = PlaySetKey();
  auto Shown = std::find(Keys.begin(), Keys.end(), Playing) - Keys.begin();
  if (Shown == std::ptrdiff_t(Keys.size())) {
    Keys.push_back(Playing);
    Names.push_back(PlaySet.Key() == Playing ? PlaySet.Name : LevelsDir);
  }
  for (;;) {
    const TLoadedHighScores Loaded = LoadHighScores(HighScoresFileFor(Keys[std::size_t(Shown)]));
    if (!Loaded.Problem.empty()) ShowMessage(Loaded.Problem);
    TShownTable Table = TableOf(Loaded.Table, -1, {});
    // With the game's own set alone there is nothing to switch to.
    if (Names.size() > 1) {
      Table.Choices = Names;
      Table.Chosen = int(Shown);
    }
    const int Switched = ShowTable(Table);
    if (Switched < 0 || Switched >= int(Keys.size())) return;
    Shown = Switched;
  }
}

TSetRecord SetRecord(const std::string& SetKey) {
  TSetRecord Record;
  THighScores Table;
  const std::string File = HighScoresFileFor(SetKey);
  if (File.empty() || !ReadTable(File, Table)) return Record;
  for (const THighScore& E : Table.Entries) {
    Record.BestScore = std::max(Record.BestScore, E.Score);
    Record.HighestLevel = std::max(Record.HighestLevel, E.Level);
  }
  return Record;
}
