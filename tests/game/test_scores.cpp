// The hall of fame: the table's rules, its file, and the question and the
// table at the end of a game.
#include "PlayFixture.h"
#include "Hostile.h"
#include "FileAccess.h"
#include "Forms.h"

#include <QCoreApplication>
#include <QDate>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

THighScore Entry(std::int32_t Score, const std::string& Name, std::int32_t Level = 1) {
  return {Score, Level, Name, "2024-05-17"};
}

THighScores TableOf(const std::vector<std::int32_t>& Scores) {
  THighScores T;
  for (std::size_t i = 0; i < Scores.size(); i++)
    T.Entries.push_back(Entry(Scores[i], "Old" + std::to_string(i)));
  return T;
}

std::vector<std::string> Names(const THighScores& T) {
  std::vector<std::string> N;
  for (const THighScore& E : T.Entries) N.push_back(E.Name);
  return N;
}

std::string Today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

std::string ReadAll(const std::string& File) {
  std::ifstream In(File, std::ios::binary);
  std::ostringstream S;
  S << In.rdbuf();
  return S.str();
}

void WriteAll(const std::string& File, const std::string& Bytes) {
  std::ofstream Out(File, std::ios::binary | std::ios::trunc);
  Out << Bytes;
}

std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::vector<std::string> List;
  for (const auto& E : fs::directory_iterator(Folder)) List.push_back(E.path().filename());
  std::sort(List.begin(), List.end());
  return List;
}

// --- The table ---

TEST(HighScoreTableTest, AScoreTakesItsPlaceAfterEqualOnes) {
  const std::vector<std::int32_t> Full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
  const struct {
    std::vector<std::int32_t> Before;
    std::int32_t Score;
    int Index;
    std::vector<std::string> After;  // names, best first; "New" is the added entry
  } Cases[] = {
      {{}, 50, 0, {"New"}},
      {{300, 200, 100}, 400, 0, {"New", "Old0", "Old1", "Old2"}},
      {{300, 200, 100}, 200, 2, {"Old0", "Old1", "New", "Old2"}},
      {{300, 200, 200}, 200, 3, {"Old0", "Old1", "Old2", "New"}},
      {{300, 200, 100}, 50, 3, {"Old0", "Old1", "Old2", "New"}},
      {{300}, 0, -1, {"Old0"}},
      {{}, 0, -1, {}},
      {{}, -10, -1, {}},
      // A full table: the tenth place must be beaten, and the eleventh entry
      // is dropped.
      {Full,
       100,
       -1,
       {"Old0", "Old1", "Old2", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8", "Old9"}},
      {Full,
       101,
       9,
       {"Old0", "Old1", "Old2", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8", "New"}},
      {Full,
       1000,
       1,
       {"Old0", "New", "Old1", "Old2", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8"}},
      {Full,
       5000,
       0,
       {"New", "Old0", "Old1", "Old2", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8"}},
  };
  for (const auto& C : Cases) {
    THighScores T = TableOf(C.Before);
    const std::string Where =
        "adding " + std::to_string(C.Score) + " to " + std::to_string(C.Before.size()) + " entries";
    EXPECT_EQ(HighScoreRank(T, C.Score), C.Index) << Where;
    EXPECT_EQ(AddHighScore(T, Entry(C.Score, "New")), C.Index) << Where;
    EXPECT_EQ(Names(T), C.After) << Where;
  }
}

TEST(HighScoreTableTest, NamesAreCleanedAndCutAtTwentyCharacters) {
  const std::string E = "\xC3\xA9";            // é: two bytes
  const std::string Cat = "\xF0\x9F\x90\x88";  // a cat: four bytes, two UTF-16 units
  auto Times = [](const std::string& S, int N) {
    std::string R;
    for (int i = 0; i < N; i++) R += S;
    return R;
  };
  const struct {
    std::string Typed, Kept;
  } Cases[] = {
      {"Ann", "Ann"},
      {"", "Player"},
      {"   ", "Player"},
      {"\t\n", "Player"},
      {"  Ann   Lee ", "Ann Lee"},
      {"Ann\tLee\r\nX", "Ann Lee X"},
      {"A\x01"
       "B",
       "A B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
      {"ABCDEFGHIJKLMNOPQRS TUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},  // no space left at the cut
      {Times(E, 25), Times(E, 20)},
      {Times(Cat, 21), Times(Cat, 20)},
      {"Bad\xFF", "Bad\xEF\xBF\xBD"},
  };
  for (const auto& C : Cases) EXPECT_EQ(PlayerName(C.Typed), C.Kept) << C.Typed;
}

// --- The file's text ---

TEST(HighScoreFileTest, TheTextIsPinnedAndReadsBack) {
  THighScores T;
  T.LastName = "Zo\xC3\xAB";
  T.Entries = {{2500, 4, "Zo\xC3\xAB", "2024-05-17"},
               {2500, 3, "Player", "2023-12-31"},
               {10, 1, "A B", "2024-02-29"}};
  const std::string Text =
      "Velmora high scores 1\n"
      "Zo\xC3\xAB\n"
      "2500\t4\t2024-05-17\tZo\xC3\xAB\n"
      "2500\t3\t2023-12-31\tPlayer\n"
      "10\t1\t2024-02-29\tA B\n";
  EXPECT_EQ(HighScoresText(T), Text);
  EXPECT_EQ(ParseHighScores(Text), T);
  EXPECT_EQ(ParseHighScores("Velmora high scores 1\n\n"), THighScores{});

  const THighScores Full = TableOf({2147483647, 900, 800, 700, 600, 500, 400, 300, 200, 100});
  EXPECT_EQ(ParseHighScores(HighScoresText(Full)), Full);
}

TEST(HighScoreFileTest, AnythingElseIsDamaged) {
  const std::string H = "Velmora high scores 1\nAnn\n";
  const std::string Good = "300\t2\t2024-05-17\tAnn\n";
  std::string Eleven;
  for (int i = 0; i < 11; i++) Eleven += Good;
  const struct {
    const char* What;
    std::string Text;
  } Cases[] = {
      {"empty", ""},
      {"another version", "Velmora high scores 2\nAnn\n"},
      {"another header", "velmora high scores 1\nAnn\n"},
      {"no last-name line", "Velmora high scores 1\n"},
      {"no line end at the end", H + "300\t2\t2024-05-17\tAnn"},
      {"CR LF", "Velmora high scores 1\r\nAnn\r\n"},
      {"an empty line after", H + Good + "\n"},
      {"three fields", H + "300\t2\tAnn\n"},
      {"five fields", H + "300\t2\t2024-05-17\tAnn\tx\n"},
      {"score 0", H + "0\t2\t2024-05-17\tAnn\n"},
      {"negative score", H + "-300\t2\t2024-05-17\tAnn\n"},
      {"leading zero", H + "0300\t2\t2024-05-17\tAnn\n"},
      {"plus sign", H + "+300\t2\t2024-05-17\tAnn\n"},
      {"score past 32 bits", H + "2147483648\t2\t2024-05-17\tAnn\n"},
      {"level 0", H + "300\t0\t2024-05-17\tAnn\n"},
      {"no such day", H + "300\t2\t2023-02-29\tAnn\n"},
      {"short date", H + "300\t2\t2024-5-17\tAnn\n"},
      {"empty name", H + "300\t2\t2024-05-17\t\n"},
      {"name of 21 characters", H + "300\t2\t2024-05-17\tABCDEFGHIJKLMNOPQRSTU\n"},
      {"name with a space in front", H + "300\t2\t2024-05-17\t Ann\n"},
      {"name not UTF-8", H + "300\t2\t2024-05-17\tAnn\xFF\n"},
      {"NUL in a name", H + std::string("300\t2\t2024-05-17\tA\0n\n", 21)},
      {"last name too long", "Velmora high scores 1\nABCDEFGHIJKLMNOPQRSTU\n"},
      {"out of order", H + Good + "400\t2\t2024-05-17\tBo\n"},
      {"eleven entries", H + Eleven},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
  };
  for (const auto& C : Cases) EXPECT_THROW(ParseHighScores(C.Text), EHighScoresDamaged) << C.What;
}

// --- The file on disk ---

// A data folder of the test's own, with the message boxes recorded.
class HighScoreFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Folder = Dir.path().toStdString() + "/share/Velmora/";
    File = Folder + "highscores.txt";
    SetHighScoresFolderForTesting(Folder);
  }
  void TearDown() override { SetHighScoresFolderForTesting(""); }

  QTemporaryDir Dir;
  std::string Folder, File;
  TMessageRecorder Messages;
};

TEST_F(HighScoreFolderTest, NoFileIsAnEmptyTableAndSavingMakesTheFolder) {
  EXPECT_EQ(HighScoresFileName(), File);
  const TLoadedHighScores None = LoadHighScores();
  EXPECT_EQ(None.Table, THighScores{});
  EXPECT_EQ(None.Problem, "");
  EXPECT_TRUE(None.Writable);
  EXPECT_FALSE(fs::exists(Folder));

  THighScores T = TableOf({500, 400});
  T.LastName = "Old1";
  SaveHighScores(T);
  EXPECT_EQ(ReadAll(File), HighScoresText(T));
  EXPECT_EQ(LoadHighScores().Table, T);
  EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"highscores.txt"});
}

TEST_F(HighScoreFolderTest, TheDefaultFolderIsNamedAfterTheGame) {
  SetHighScoresFolderForTesting("");
  const QString OldName = QCoreApplication::applicationName();
  const std::string OldTitle = ApplicationTitle();
  Application.SetTitle("Velmora");
  const std::string Expected =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
      "/Velmora/highscores.txt";
  const std::string Got = HighScoresFileName();
  QCoreApplication::setApplicationName(OldName);
  SetApplicationTitle(OldTitle);
  EXPECT_EQ(Got, Expected);
}

TEST_F(HighScoreFolderTest, EveryDamagedOrUnreadableFileIsKeptAside) {
  const struct {
    const char* What;
    std::function<void(const std::string&)> Make;
  } Cases[] = {
      {"garbage", [](const std::string& F) { WriteAll(F, "Velmora high scores 1\nAnn\nx\n"); }},
      {"too large",
       [](const std::string& F) { WriteAll(F, std::string(HighScoresFileLimit + 1, 'x')); }},
      {"a folder", [](const std::string& F) { fs::create_directory(F); }},
      {"a dangling link", [](const std::string& F) { fs::create_symlink(F + ".nowhere", F); }},
  };
  fs::create_directories(Folder);
  std::vector<std::string> Kept;
  for (const auto& C : Cases) {
    C.Make(File);
    const std::string Before = fs::is_regular_file(File) ? ReadAll(File) : "";
    const TLoadedHighScores Loaded = LoadHighScores();
    // Each one under a name of its own: .bad, .bad.1, .bad.2 ...
    const std::string Bad =
        File + ".bad" + (Kept.empty() ? std::string() : "." + std::to_string(Kept.size()));
    Kept.push_back(fs::path(Bad).filename());
    EXPECT_EQ(Loaded.Table, THighScores{}) << C.What;
    EXPECT_TRUE(Loaded.Writable) << C.What;
    EXPECT_EQ(Loaded.Problem, "The high-score table " + File +
                                  " was damaged or could not be read. It has been set aside as " +
                                  Bad + ", and a new table is started.")
        << C.What;
    EXPECT_FALSE(fs::exists(fs::symlink_status(File))) << C.What;
    EXPECT_TRUE(fs::exists(fs::symlink_status(Bad))) << C.What;
    if (fs::is_regular_file(Bad)) {
      EXPECT_EQ(ReadAll(Bad), Before) << C.What;
    }
    // Now there is no table: a fresh one, with nothing more to say.
    EXPECT_EQ(LoadHighScores().Problem, "") << C.What;
  }
  std::sort(Kept.begin(), Kept.end());
  EXPECT_EQ(FolderEntries(Folder), Kept);
  EXPECT_TRUE(Messages.Shown.empty());  // loading only reports; the game says it
}

TEST_F(HighScoreFolderTest, TheTableIsWrittenThroughALink) {
  fs::create_directories(Folder);
  const std::string Elsewhere = Dir.path().toStdString() + "/synced-scores.txt";
  SaveHighScores(TableOf({500}));
  fs::rename(File, Elsewhere);
  fs::create_symlink(Elsewhere, File);
  EXPECT_EQ(EnterHighScore(Entry(700, "Ann")).Index, 0);
  EXPECT_TRUE(fs::is_symlink(File));
  EXPECT_EQ(Names(ParseHighScores(ReadAll(Elsewhere))), (std::vector<std::string>{"Ann", "Old0"}));
}

// The path of the stand-in for another copy of the game.
const char* const OtherCopy = VM_RECORD_GAMES;

// Two copies of the game enter fifty games each at once: the table ends
// with the best ten of the hundred, every entry where it belongs.
TEST_F(HighScoreFolderTest, TwoCopiesAtOnceLoseNothing) {
  fs::create_directories(Folder);
  QProcess Even, Odd;
  Even.start(OtherCopy, {QString::fromStdString(Folder), "enter", "2", "2", "50", "Even"});
  Odd.start(OtherCopy, {QString::fromStdString(Folder), "enter", "1", "2", "50", "Odd"});
  ASSERT_TRUE(Even.waitForStarted() && Odd.waitForStarted());
  WriteAll(Folder + "go", "");
  for (QProcess* P : {&Even, &Odd}) {
    ASSERT_TRUE(P->waitForFinished(60000));
    EXPECT_EQ(P->exitCode(), 0) << P->readAllStandardError().toStdString();
  }
  const THighScores T = ParseHighScores(ReadAll(File));
  ASSERT_EQ(T.Entries.size(), 10u);
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(T.Entries[i].Score, 100 - i);
    EXPECT_EQ(T.Entries[i].Name, i % 2 ? "Odd" : "Even");
  }
  EXPECT_EQ(FolderEntries(Folder), (std::vector<std::string>{"go", "highscores.txt"}));
}

// A lock left by a copy that ended is taken over; one held by a copy still
// running is waited for, and then given up.
TEST_F(HighScoreFolderTest, AStaleLockIsTakenOverAndALiveOneWaitedFor) {
  QProcess Dead;
  Dead.start(OtherCopy, {QString::fromStdString(Folder), "hold-and-die"});
  ASSERT_TRUE(Dead.waitForFinished(10000));
  ASSERT_EQ(Dead.exitCode(), 0);
  ASSERT_TRUE(fs::exists(File + ".lock"));
  EXPECT_EQ(EnterHighScore(Entry(300, "Ann")).Index, 0);
  EXPECT_FALSE(fs::exists(File + ".lock"));

  std::vector<int> Slept;
  SetSleepForTesting([&](int Ms) { Slept.push_back(Ms); });
  QLockFile Held(QString::fromStdString(File + ".lock"));
  ASSERT_TRUE(Held.tryLock(0));
  try {
    EnterHighScore(Entry(400, "Bo"));
    ADD_FAILURE() << "entered while another copy held the lock";
  } catch (const EHighScoresBusy& E) {
    EXPECT_EQ(E.Message(), "Another copy of the game (program " + std::to_string(::getpid()) +
                               ") is updating the high-score table " + File);
  }
  SetSleepForTesting(nullptr);
  int Waited = 0;
  for (int Ms : Slept) Waited += Ms;
  EXPECT_GE(Waited, HighScoresLockWait);
  EXPECT_LT(Waited, HighScoresLockWait + 1000);
  EXPECT_EQ(Names(LoadHighScores().Table), std::vector<std::string>{"Ann"});
}

// What stands in the lock's place and is no lock never makes a game end
// wait or blame another copy: it is set aside or taken over, and said.
TEST_F(HighScoreFolderTest, WhatIsNoLockIsSetAsideOrTakenOverAndSaid) {
  const std::string Lock = File + ".lock";
  const struct {
    const char* What;
    std::function<void()> Make;
    std::string Said;
  } Cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Lock.c_str(), 0600), 0); },
       Lock + " was a FIFO, not a lock; it has been set aside as " + Lock + ".bad."},
      {"a folder", [&] { fs::create_directory(Lock); },
       Lock + " was a folder, not a lock; it has been set aside as " + Lock + ".bad.1."},
      {"a junk file",
       [&] {
         WriteAll(Lock, "junk");
         fs::last_write_time(Lock, fs::file_time_type::clock::now() - std::chrono::minutes(1));
       },
       Lock + " held no lock; it has been taken over."},
  };
  fs::create_directories(Folder);
  std::vector<int> Slept;
  SetSleepForTesting([&](int Ms) { Slept.push_back(Ms); });
  int Score = 100;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    C.Make();
    TFifoGuard Guard(Lock);
    const TEnteredHighScore Entered = EnterHighScore(Entry(Score += 100, "Ann"));
    EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
    EXPECT_EQ(Entered.Index, 0);
    EXPECT_EQ(Entered.Problem, C.Said);
    EXPECT_FALSE(fs::exists(fs::symlink_status(Lock)));
  }
  SetSleepForTesting(nullptr);
  EXPECT_TRUE(Slept.empty());
  EXPECT_EQ(FolderEntries(Folder),
            (std::vector<std::string>{"highscores.txt", "highscores.txt.lock.bad",
                                      "highscores.txt.lock.bad.1"}));
}

// Limits the size of every file the process writes, so that a write fails
// part of the way through, as on a full disk.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = Saved;
    Limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }

 private:
  rlimit Saved{};
  void (*OldHandler)(int) = nullptr;
};

TEST_F(HighScoreFolderTest, AFailedWriteLeavesThePreviousTableByteForByte) {
  THighScores Old = TableOf({700, 600, 500});
  SaveHighScores(Old);
  const std::string Before = ReadAll(File);
  THighScores New = TableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  ASSERT_GT(HighScoresText(New).size(), 64u);
  {
    TFileSizeLimit Full(64);
    EXPECT_THROW(SaveHighScores(New), EWriteError);
  }
  EXPECT_EQ(ReadAll(File), Before);
  EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"highscores.txt"});
  SaveHighScores(New);  // and with room again it is written
  EXPECT_EQ(LoadHighScores().Table, New);
}

// Whether a file can be made in Folder now.
bool CanCreateIn(const std::string& Folder) {
  const std::string Probe = Folder + "probe";
  const int Fd = ::open(Probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (Fd < 0) return false;
  ::close(Fd);
  ::unlink(Probe.c_str());
  return true;
}

// --- At the end of a game ---

class HallOfFameTest : public PlayFixture {
 protected:
  std::string Folder() const { return Root + "data/"; }
  std::string File() const { return Folder() + "highscores.txt"; }

  // The last life is lost with Score on the board.
  void LoseLastLife(std::int32_t Score) {
    Game.Score = Score;
    Game.Lives = 1;
    FlyTo(100, 490, -5, 5);
    Tick();
    ASSERT_EQ(Game.GameMode, gmGameOver);
  }
  void GameOver(std::int32_t Score) {
    Play(KeeperOnly);
    LoseLastLife(Score);
  }

  void Save(const THighScores& T) { SaveHighScores(T); }

  // Where the game-over picture lies on the field.
  static TRect GameOverRect() {
    const int W = GameOverImage->Width(), H = GameOverImage->Height();
    return Rect(262 - W / 2, 165, 262 - W / 2 + W, 165 + H);
  }

  // The game-over picture is on the field: one of its opaque pixels.
  bool GameOverShown() {
    const TBitmap& Over = *GameOverImage;
    for (int y = 0; y < Over.Height(); y++)
      for (int x = 0; x < Over.Width(); x++)
        if (Over.Pixel(x, y) != KeyColor)
          return ScreenPixel(262 - Over.Width() / 2 + x, 165 + y) == Over.Pixel(x, y);
    return false;
  }
};

TEST_F(HallOfFameTest, AnEnteringScoreAsksForTheNameAndShowsTheEntry) {
  std::vector<TGameMode> ModeWhileOpen;
  std::vector<bool> PictureWhileOpen;
  Messages.OnDialog = [&] {
    ModeWhileOpen.push_back(Game.GameMode);
    PictureWhileOpen.push_back(GameOverShown());
  };
  Messages.InputAnswers = {"  Ann  "};
  GameOver(340);

  ASSERT_EQ(Messages.Inputs.size(), 1u);
  EXPECT_EQ(Messages.Inputs[0].Offered, "");
  EXPECT_EQ(Messages.Inputs[0].MaxChars, 20);
  EXPECT_NE(Messages.Inputs[0].Prompt.find("340"), std::string::npos);
  ASSERT_EQ(Messages.Tables.size(), 1u);
  const TShownTable& Shown = Messages.Tables[0];
  EXPECT_EQ(Shown.Columns, (std::vector<std::string>{"Score", "Level", "Name", "Date"}));
  EXPECT_EQ(Shown.Highlight, 0);
  ASSERT_EQ(Shown.Rows.size(), 1u);
  EXPECT_EQ(Shown.Rows[0], (std::vector<std::string>{"340", "1", "Ann", Today()}));
  EXPECT_EQ(ModeWhileOpen, (std::vector<TGameMode>{gmGameOver, gmGameOver}));
  EXPECT_EQ(PictureWhileOpen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(Messages.Shown.empty());
  EXPECT_EQ(Game.GameMode, gmGameOver);
  EXPECT_EQ(ReadAll(File()), "Velmora high scores 1\nAnn\n340\t1\t" + Today() + "\tAnn\n");

  // Both open over the field, clear of the game-over picture.
  EXPECT_EQ(DialogOwner(), Window->PaintBox1);
  const TRect Over = GameOverRect();
  EXPECT_EQ(Messages.Inputs[0].InView, Over);
  EXPECT_EQ(Shown.InView, Over);

  // The next game offers the name; Cancel enters nothing, and OK with no
  // name enters the plain one.
  const std::string Before = ReadAll(File());
  for (const auto& Answer : {std::optional<std::string>(), std::optional<std::string>(" ")}) {
    Window.reset();
    Messages.Inputs.clear();
    Messages.Tables.clear();
    Messages.InputAnswers = {Answer};
    GameOver(340);
    ASSERT_EQ(Messages.Inputs.size(), 1u);
    EXPECT_EQ(Messages.Inputs[0].Offered, "Ann");
    EXPECT_TRUE(Messages.Shown.empty());
    if (!Answer) {
      EXPECT_TRUE(Messages.Tables.empty());
      EXPECT_EQ(ReadAll(File()), Before);
    }
  }
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, 1);  // a tie goes below the earlier game
  const THighScores Kept = LoadHighScores().Table;
  EXPECT_EQ(Names(Kept), (std::vector<std::string>{"Ann", "Player"}));
  EXPECT_EQ(Kept.LastName, "Player");
}

// Another copy of the game enters its game while this one asks for the
// name: both are kept, and the table shown is the one written.
TEST_F(HallOfFameTest, AGameEnteredWhileTheNameIsAskedIsKept) {
  Save(TableOf({900, 100}));
  bool LockFree = false;
  Messages.OnDialog = [&] {
    if (!Messages.Tables.empty()) return;
    QLockFile Probe(QString::fromStdString(File() + ".lock"));
    LockFree = Probe.tryLock(0);
    Probe.unlock();
    EnterHighScore(Entry(600, "Other"));
  };
  Messages.InputAnswers = {"Ann"};
  GameOver(500);
  EXPECT_TRUE(LockFree) << "the lock is held while the name is asked";
  const std::vector<std::string> Both = {"Old0", "Other", "Ann", "Old1"};
  EXPECT_EQ(Names(LoadHighScores().Table), Both);
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Rows.size(), 4u);
  EXPECT_EQ(Messages.Tables[0].Rows[1][2], "Other");
  EXPECT_EQ(Messages.Tables[0].Highlight, 2);
  EXPECT_TRUE(Messages.Shown.empty());

  // Better games fill the table meanwhile: the player is told, and the
  // table written is shown with nothing picked out.
  Window.reset();
  Messages.Tables.clear();
  Messages.OnDialog = [&] {
    if (Messages.Tables.empty())
      for (int i = 0; i < 10; i++) EnterHighScore(Entry(1000, "Better"));
  };
  Messages.InputAnswers = {"Ann"};
  GameOver(500);
  EXPECT_EQ(Shown("Your score of 500 no longer enters the hall of fame: better games were "
                  "entered while you gave your name."),
            1);
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, -1);
  EXPECT_EQ(Names(LoadHighScores().Table), std::vector<std::string>(10, "Better"));
}

// A FIFO in the lock's place, as once froze the game at its end: the
// entry is made at once, and the player told what was in the way.
TEST_F(HallOfFameTest, AFifoInTheLocksPlaceNeverFreezesTheGameEnd) {
  fs::create_directories(Folder());
  const std::string Lock = File() + ".lock";
  ASSERT_EQ(::mkfifo(Lock.c_str(), 0600), 0);
  TFifoGuard Guard(Lock);
  Messages.InputAnswers = {"Ann"};
  GameOver(340);
  EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
  std::vector<std::string> Said;
  for (const TShownMessage& M : Messages.Shown) Said.push_back(M.Text);
  EXPECT_EQ(Said,
            std::vector<std::string>{Lock + " was a FIFO, not a lock; it has been set aside as " +
                                     Lock + ".bad."});
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, 0);
  EXPECT_EQ(fs::status(Lock + ".bad").type(), fs::file_type::fifo);
}

// While another copy holds the lock past the wait the player is asked
// whether to try again; no gives up the entry knowingly.
TEST_F(HallOfFameTest, ALockHeldTooLongIsSaidAndMayBeTriedAgain) {
  Save(TableOf({900}));
  const std::string Before = ReadAll(File());
  auto Held = std::make_unique<QLockFile>(QString::fromStdString(File() + ".lock"));
  ASSERT_TRUE(Held->tryLock(0));
  const std::string Busy =
      "Another copy of the game (program " + std::to_string(::getpid()) +
      ") is updating the high-score table " + File() +
      ". It has not finished within 5 seconds.\n\nTry again? If not, your score of 500 is not "
      "entered.";
  Messages.Answers = {TModalResult::mrNo};
  GameOver(500);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, Busy);
  EXPECT_EQ(Messages.Shown[0].Buttons,
            (std::vector<TModalResult>{TModalResult::mrYes, TModalResult::mrNo}));
  EXPECT_TRUE(Messages.Tables.empty());
  EXPECT_EQ(ReadAll(File()), Before);

  // Yes tries again, by which time the other copy is done.
  Window.reset();
  Messages.Shown.clear();
  Messages.Answers = {TModalResult::mrYes};
  Messages.OnShow = [&](const TShownMessage&) { Held.reset(); };
  GameOver(500);
  EXPECT_EQ(Messages.Shown.size(), 1u);
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, 1);
  EXPECT_EQ(LoadHighScores().Table.Entries.size(), 2u);
}

TEST_F(HallOfFameTest, AScoreThatDoesNotEnterAsksNothing) {
  for (std::int32_t Score : {0, 500}) {
    THighScores Full = TableOf({900, 900, 900, 900, 900, 900, 900, 900, 900, 500});
    Save(Full);
    const std::string Before = ReadAll(File());
    GameOver(Score);
    EXPECT_TRUE(Messages.Inputs.empty()) << Score;
    EXPECT_TRUE(Messages.Tables.empty()) << Score;
    EXPECT_TRUE(Messages.Shown.empty()) << Score;
    EXPECT_EQ(ReadAll(File()), Before) << Score;
    Window.reset();
  }
  // Nor does 0 in an empty table, nor is a file made for it.
  fs::remove(File());
  GameOver(0);
  EXPECT_TRUE(Messages.Inputs.empty());
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(HallOfFameTest, AWonGameAsksAfterTheCongratulations) {
  std::vector<std::string> Order;
  Messages.OnShow = [&](const TShownMessage& M) { Order.push_back(M.Text); };
  Messages.OnDialog = [&] {
    Order.push_back(Messages.Tables.empty() ? "question" : "table");
    EXPECT_EQ(Game.GameMode, gmIdle);
  };
  Messages.InputAnswers = {"Bo"};
  Play(KeeperOnly);
  Game.Score = 120;
  ch_NextLevelClick();
  Tick();
  EXPECT_EQ(Order, (std::vector<std::string>{"Congratulations! Last Level Completed!", "question",
                                             "table"}));
  ASSERT_EQ(Messages.Tables.size(), 1u);
  // The level reached is the last one played, not the missing one after it.
  EXPECT_EQ(Messages.Tables[0].Rows[0], (std::vector<std::string>{"120", "1", "Bo", Today()}));
  // No game-over picture to keep in view: centred on the field.
  EXPECT_EQ(Messages.Tables[0].InView, TRect{});
  EXPECT_EQ(Game.GameMode, gmIdle);
}

TEST_F(HallOfFameTest, AnUnwritableFolderIsSaidAndTheGameGoesOn) {
  Save(TableOf({900, 100}));
  const std::string Before = ReadAll(File());
  Play(KeeperOnly);
  ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
  {
    TNoPermissionOverride Plain;
    ASSERT_FALSE(CanCreateIn(Folder())) << "the folder stays writable for this test";
    Messages.InputAnswers = {"Cy"};
    LoseLastLife(500);
  }
  ::chmod(Folder().c_str(), 0755);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_NE(Messages.Shown[0].Text.find("could not be saved"), std::string::npos)
      << Messages.Shown[0].Text;
  EXPECT_NE(Messages.Shown[0].Text.find(File()), std::string::npos) << Messages.Shown[0].Text;
  EXPECT_EQ(ReadAll(File()), Before);
  EXPECT_EQ(FolderEntries(Folder()), std::vector<std::string>{"highscores.txt"});
  // The entry is shown all the same, and the next game starts.
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, 1);
  EXPECT_EQ(Messages.Tables[0].Rows[1][2], "Cy");
  Window->New1Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

TEST_F(HallOfFameTest, ADamagedFileIsSetAsideWithOneMessage) {
  fs::create_directories(Folder());
  const std::string Damaged = "Velmora high scores 1\n\n900\t1\t2024-05-17\n";
  WriteAll(File(), Damaged);
  Messages.InputAnswers = {"Di"};
  GameOver(30);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_NE(Messages.Shown[0].Text.find(".bad"), std::string::npos) << Messages.Shown[0].Text;
  EXPECT_EQ(ReadAll(File() + ".bad"), Damaged);
  EXPECT_EQ(Messages.Inputs.size(), 1u);
  const THighScores Fresh = LoadHighScores().Table;
  EXPECT_EQ(Names(Fresh), std::vector<std::string>{"Di"});
  EXPECT_EQ(Messages.Shown.size(), 1u);
}

TEST_F(HallOfFameTest, ADamagedFileThatCannotBeSetAsideIsLeftAlone) {
  fs::create_directories(Folder());
  WriteAll(File(), "damaged\n");
  Play(KeeperOnly);
  ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
  {
    TNoPermissionOverride Plain;
    ASSERT_FALSE(CanCreateIn(Folder()));
    LoseLastLife(30);
  }
  ::chmod(Folder().c_str(), 0755);
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_NE(Messages.Shown[0].Text.find("could not be set aside"), std::string::npos);
  EXPECT_TRUE(Messages.Inputs.empty());
  EXPECT_EQ(ReadAll(File()), "damaged\n");
  EXPECT_EQ(Game.GameMode, gmGameOver);
}

// --- Practice games ---

const std::string Entered = " Practice games are not entered in the hall of fame.";
const std::string ByCommand = "This was a practice game: the \".\" menu was used." + Entered;

// The "." menu's commands, as the player chooses them.
TMenuItem* TForm1::*const PracticeCommands[] = {&TForm1::ch_NextLevel, &TForm1::CollectA1,
                                                &TForm1::SmPaddle1, &TForm1::NormPaddle1,
                                                &TForm1::LargePaddle1};

// Any command of the "." menu, in play or paused, makes the game practice:
// its end says so once, below the game-over picture, asks no name and
// leaves the table as it was, however good the score. New starts a game
// that counts again.
TEST_F(HallOfFameTest, ADotMenuCommandMakesAPracticeGameThatEntersNothing) {
  Save(TableOf({900, 100}));
  const std::string Before = ReadAll(File());
  for (TMenuItem* TForm1::*Command : PracticeCommands) {
    for (const bool Paused : {false, true}) {
      Window.reset();
      Messages.Shown.clear();
      Play(KeeperOnly);
      SCOPED_TRACE((Window.get()->*Command)->text().toStdString() +
                   (Paused ? ", paused" : ", in play"));
      if (Paused) Window->Pause1Click();
      (Window.get()->*Command)->Click();
      if (Paused) Window->Pause1Click();
      std::vector<TGameMode> ModeWhileOpen;
      Messages.OnShow = [&](const TShownMessage&) { ModeWhileOpen.push_back(Game.GameMode); };
      LoseLastLife(340);
      Messages.OnShow = nullptr;
      ASSERT_EQ(Messages.Shown.size(), 1u);
      EXPECT_EQ(Messages.Shown[0].Text, ByCommand);
      EXPECT_EQ(Messages.Shown[0].InView, GameOverRect());
      EXPECT_EQ(ModeWhileOpen, std::vector<TGameMode>{gmGameOver});
      EXPECT_TRUE(Messages.Inputs.empty());
      EXPECT_TRUE(Messages.Tables.empty());
      EXPECT_EQ(ReadAll(File()), Before);
    }
  }
  Messages.Shown.clear();
  Messages.InputAnswers = {"Ann"};
  Window->New1Click();
  LoseLastLife(340);
  EXPECT_TRUE(Messages.Shown.empty());
  EXPECT_EQ(Messages.Inputs.size(), 1u);
  EXPECT_EQ(Names(LoadHighScores().Table), (std::vector<std::string>{"Old0", "Ann", "Old1"}));
}

// On the title screen and after a game is over there is no game for a
// command to change: nothing is marked.
TEST_F(HallOfFameTest, ADotMenuCommandOutsideAGameMarksNothing) {
  Play(KeeperOnly);
  Messages.Answers = {TModalResult::mrYes};
  Window->End1Click();
  for (TMenuItem* TForm1::*Command : PracticeCommands) (Window.get()->*Command)->Click();
  EXPECT_EQ(PracticeReasons(), 0);
  Window->New1Click();
  Messages.InputAnswers = {std::nullopt};
  LoseLastLife(340);
  for (TMenuItem* TForm1::*Command : PracticeCommands) (Window.get()->*Command)->Click();
  EXPECT_EQ(PracticeReasons(), 0);
}

// Between levels, while "Level Completed!" is open, the game is still on:
// a command chosen then marks it.
TEST_F(HallOfFameTest, ADotMenuCommandBetweenLevelsMarksTheGame) {
  WriteLevel(2, LevelText("Two", "20", KeeperOnly));
  Play(KeeperOnly);
  Bricks[0][0].Hits = -1;
  Messages.OnShow = [&](const TShownMessage& M) {
    if (M.Text == "Level Completed!") Window->SmPaddle1->Click();
  };
  Tick();
  Messages.OnShow = nullptr;
  EXPECT_EQ(Shown("Level Completed!"), 1);
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(PracticeReasons(), prPracticeCommand);
}

// Won through Next Level: the practice message follows the congratulations,
// with no picture to keep in view.
TEST_F(HallOfFameTest, AWonPracticeGameSaysSoAfterTheCongratulations) {
  Play(KeeperOnly);
  Game.Score = 120;
  Window->ch_NextLevel->Click();
  Tick();
  ASSERT_EQ(Messages.Shown.size(), 2u);
  EXPECT_EQ(Messages.Shown[0].Text, "Congratulations! Last Level Completed!");
  EXPECT_EQ(Messages.Shown[1].Text, ByCommand);
  EXPECT_EQ(Messages.Shown[1].InView, TRect{});
  EXPECT_TRUE(Messages.Inputs.empty());
  EXPECT_TRUE(Messages.Tables.empty());
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(Game.GameMode, gmIdle);
}

// The message names every reason the game is practice; a practice game
// without points says nothing, as a game that counts would ask nothing.
TEST_F(HallOfFameTest, ThePracticeMessageSaysWhy) {
  WriteLevel(4, LevelText("Four", "20", KeeperOnly));
  const struct {
    std::int32_t Start;
    bool Command;
    std::int32_t Score;
    std::string Said;  // "": nothing
    bool Run = false;  // --practice
  } Rows[] = {
      {4, false, 340, "This was a practice game: it began at level 4."},
      {1, true, 340, "This was a practice game: the \".\" menu was used."},
      {4, true, 340, "This was a practice game: it began at level 4 and the \".\" menu was used."},
      {4, true, 0, ""},
      {1, false, 340, "This was a practice game: the game was started for practice (--practice).",
       true},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Said);
    Window.reset();
    Messages.Shown.clear();
    StartLevel = R.Start;
    PracticeRun = R.Run;
    Play(KeeperOnly);
    ASSERT_EQ(Game.Level, R.Start);
    if (R.Command) Window->LargePaddle1->Click();
    LoseLastLife(R.Score);
    std::vector<std::string> Said;
    for (const TShownMessage& M : Messages.Shown) Said.push_back(M.Text);
    EXPECT_EQ(Said, R.Said.empty() ? std::vector<std::string>{}
                                   : std::vector<std::string>{R.Said + Entered});
    EXPECT_TRUE(Messages.Inputs.empty());
    EXPECT_FALSE(fs::exists(File()));
  }
  PracticeRun = false;
}

TEST_F(HallOfFameTest, TheMenuCommandShowsTheTableWhilePlayStandsStill) {
  THighScores T = TableOf({900, 100});
  Save(T);
  Play(KeeperOnly);
  std::vector<TGameMode> ModeWhileOpen;
  Messages.OnDialog = [&] { ModeWhileOpen.push_back(Game.GameMode); };
  Window->HighScores1Click();
  ASSERT_EQ(Messages.Tables.size(), 1u);
  EXPECT_EQ(Messages.Tables[0].Highlight, -1);
  EXPECT_EQ(Messages.Tables[0].Rows,
            (std::vector<std::vector<std::string>>{{"900", "1", "Old0", "2024-05-17"},
                                                   {"100", "1", "Old1", "2024-05-17"}}));
  EXPECT_EQ(ModeWhileOpen, std::vector<TGameMode>{gmPaused});
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_TRUE(Messages.Inputs.empty());

  Messages.Answers = {TModalResult::mrYes};
  Window->End1Click();
  Window->HighScores1Click();
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_EQ(Messages.Tables.size(), 2u);
}

}  // namespace
