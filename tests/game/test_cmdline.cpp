// The command line: which levels folder is played, and a game started at
// once; what cannot be used is said and leaves the title screen.
#include "GameFixture.h"
#include "Hostile.h"
#include "vmcmdline.h"

#include <QDir>

#include <sys/stat.h>

namespace {

class CommandLineTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Home = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(Home);
    GameFixture::TearDown();
  }
  TCommandLine Parse(QStringList Args) {
    Args.prepend(QString::fromStdString(Root + "Velmora"));
    return ParseCommandLine(Args);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> Texts;
    for (const TShownMessage& M : Messages.Shown) Texts.push_back(M.Text);
    Messages.Shown.clear();
    return Texts;
  }
  QString Home;
};

TEST_F(CommandLineTest, OptionsAreReadWithRelativeFoldersTakenFromTheWorkingFolder) {
  QDir().mkpath(QString::fromStdString(Root + "work/sub"));
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Root + "work/sub")));
  const struct {
    QStringList Args;
    std::string Folder;
    bool NewGame;
    std::string Problem;
  } Rows[] = {
      {{}, "", false, ""},
      {{"--new"}, "", true, ""},
      {{"--levels", "mine"}, Root + "work/sub/mine/", false, ""},
      {{"--levels=../mine/", "--new"}, Root + "work/mine/", true, ""},
      {{"--levels", Dir.path() + "/a b"}, Root + "a b/", false, ""},
      {{"--levels", "/"}, "/", false, ""},
      {{"--new", "--levels"}, "", true, "Missing value after '--levels'."},
      {{"--bogus", "--new"}, "", true, "Unknown option 'bogus'."},
      {{"level1.dat"}, "", false, "Unexpected argument 'level1.dat'."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Args.join(' ').toStdString());
    const TCommandLine Options = Parse(R.Args);
    EXPECT_EQ(Options.LevelsFolder, R.Folder);
    EXPECT_EQ(Options.NewGame, R.NewGame);
    EXPECT_EQ(Options.Problem, R.Problem);
    EXPECT_EQ(Options.Level, 0);
  }
}

// --level takes a level number in digits, from 1 to one below the largest
// 32-bit number (the level after it must still be counted).
TEST_F(CommandLineTest, ALevelIsAWholeNumberFromOneUp) {
  const std::string NotANumber = "it is not a whole number from 1 up";
  const std::string TooLarge = "it is larger than any level the game can count to";
  const struct {
    QStringList Args;
    std::int32_t Level;
    std::string Why;  // "": no problem
  } Rows[] = {
      {{"--level", "15"}, 15, ""},
      {{"--levels", "mine", "--level=1"}, 1, ""},
      {{"--level", "007"}, 7, ""},
      {{"--level", "2147483646"}, 2147483646, ""},
      {{"--level", "0"}, 0, NotANumber},
      {{"--level", "-3"}, 0, NotANumber},
      {{"--level", "+3"}, 0, NotANumber},
      {{"--level", "3.5"}, 0, NotANumber},
      {{"--level", " 3"}, 0, NotANumber},
      {{"--level", "abc"}, 0, NotANumber},
      {{"--level="}, 0, NotANumber},
      {{"--level", "2147483647"}, 0, TooLarge},
      {{"--level", "99999999999999999999999"}, 0, TooLarge},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Args.join(' ').toStdString());
    const TCommandLine Options = Parse(R.Args);
    EXPECT_EQ(Options.Level, R.Level);
    EXPECT_EQ(Options.Problem, "");
    // The value as given: the last argument, after any "=".
    const std::string Given = R.Args.last().split('=').last().toStdString();
    EXPECT_EQ(Options.LevelProblem, R.Why.empty() ? ""
                                                  : "The level '" + Given +
                                                        "' given with --level cannot be used: " +
                                                        R.Why + ". New starts at level 1.");
  }
  EXPECT_EQ(Parse({"--level"}).Problem, "Missing value after '--level'.");
  // Said once, not again as a level that is no number.
  EXPECT_EQ(Parse({"--level"}).LevelProblem, "");
  ApplyCommandLine(Parse({"--level"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Missing value after '--level'."});
}

TEST_F(CommandLineTest, AFolderOfOneLevelIsPlayedAtOnceWithTheProgramsPictures) {
  QDir().mkpath(QString::fromStdString(Root + "mine"));
  WriteFile("mine/level1.dat", LevelText("Mine", "20", {"111"}));
  WriteLevel(1, LevelText("Shipped", "20", {}));
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Root)));
  ApplyCommandLine(Parse({"--levels", "mine", "--new"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(LevelsDir, Root + "mine/");
  EXPECT_EQ(ImagesDir, Root + "images/");
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Form1->Caption(), "Velmora - Mine");
  EXPECT_EQ(Bricks[2][0].Hits, 1);
  // The end of the folder's one level ends the game as won.
  LevelCompleted();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Congratulations! Last Level Completed!"});
  EXPECT_EQ(Game.GameMode, gmIdle);
}

TEST_F(CommandLineTest, AnUnusableFolderIsSaidAndTheTitleScreenStays) {
  WriteFile("plain", "not a folder");
  const struct {
    std::string Folder, Why;
  } Rows[] = {{Root + "missing", "it does not exist"}, {Root + "plain", "it is not a folder"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Folder);
    ApplyCommandLine(Parse({"--levels", QString::fromStdString(R.Folder), "--new"}));
    EXPECT_EQ(Shown(), std::vector<std::string>{"The levels folder " + R.Folder +
                                                "/ cannot be used: " + R.Why + "."});
    EXPECT_EQ(Game.GameMode, gmIdle);
    EXPECT_EQ(Form1->Caption(), "Velmora");
    Form1->New1->Click();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Cannot start a game: the first level, " +
                                                R.Folder + "/level1.dat, was not found."});
    EXPECT_EQ(Game.GameMode, gmIdle);
  }
}

// A levels folder that cannot be read is said so, not as a missing level.
TEST_F(CommandLineTest, AnUnreadableLevelsFolderIsSaidSo) {
  WriteLevel(1, LevelText("First", "20", {"111"}));
  ASSERT_EQ(::chmod((Root + "levels").c_str(), 0), 0);
  {
    TNoPermissionOverride AsAPlayer;
    Form1->New1->Click();
  }
  ::chmod((Root + "levels").c_str(), 0755);
  EXPECT_EQ(Shown(),
            std::vector<std::string>{"Cannot start a game: the first level, " + Root +
                                     "levels/level1.dat, cannot be read: the levels "
                                     "folder " +
                                     Root + "levels/ cannot be opened (Permission denied)."});
  EXPECT_EQ(Game.GameMode, gmIdle);
}

// Every New of the run starts at the level asked for, in the game's own
// folder or another; such a game is practice unless it starts at level 1,
// and every game of a run started with --practice is.
TEST_F(CommandLineTest, EveryNewStartsAtTheLevelAskedFor) {
  for (int N : {1, 2, 3}) WriteLevel(N, LevelText("Own " + std::to_string(N), "20", {"111"}));
  QDir().mkpath(QString::fromStdString(Root + "mine"));
  WriteFile("mine/level3.dat", LevelText("Mine 3", "20", {"111"}));
  const struct {
    QStringList Args;
    std::int32_t Level;
    std::string Caption;
    std::uint8_t Practice;
  } Rows[] = {
      {{"--level", "2"}, 2, "Velmora - Own 2", prLaterStart},
      {{"--level", "1"}, 1, "Velmora - Own 1", 0},
      {{"--practice"}, 1, "Velmora - Own 1", prPracticeRun},
      {{"--levels", QString::fromStdString(Root + "mine"), "--level", "3"},
       3,
       "Velmora - Mine 3",
       prLaterStart},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Args.join(' ').toStdString());
    LevelsDir = Root + "levels/";
    ApplyCommandLine(Parse(R.Args + QStringList{"--new"}));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    for (int Round = 0; Round < 2; Round++) {
      EXPECT_EQ(Game.GameMode, gmPlaying);
      EXPECT_EQ(Game.Level, R.Level);
      EXPECT_EQ(Form1->Caption(), R.Caption);
      EXPECT_EQ(Form1->HudLevel->Caption(), PadNumber(R.Level, 3));
      EXPECT_EQ(PracticeReasons(), R.Practice);
      EndAnsweringYes(*Form1);
      Form1->New1->Click();
    }
  }
}

// A level that cannot be started is said, and the title screen stays: a
// number that is none leaves New at level 1; a missing file is kept, for
// New to say, or to play once the level has been saved there.
TEST_F(CommandLineTest, AnUnusableLevelIsSaidAndTheTitleScreenStays) {
  WriteLevel(1, LevelText("First", "20", {"111"}));
  ApplyCommandLine(Parse({"--level", "two", "--new"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{
                         "The level 'two' given with --level cannot be used: it is not a whole "
                         "number from 1 up. New starts at level 1."});
  EXPECT_EQ(Game.GameMode, gmIdle);
  Form1->New1->Click();
  EXPECT_EQ(Game.Level, 1);
  EXPECT_EQ(PracticeReasons(), 0);
  EndAnsweringYes(*Form1);

  QDir().mkpath(QString::fromStdString(Root + "levels/level8.dat"));
  const std::string Seven = Root + "levels/level7.dat", Eight = Root + "levels/level8.dat";
  const struct {
    QString Level;
    std::string File, Why;
  } Rows[] = {{"8", Eight, "it is not a file"}, {"7", Seven, "it does not exist"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.File);
    ApplyCommandLine(Parse({"--level", R.Level, "--new"}));
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"The level file " + R.File + " (--level " +
                                       R.Level.toStdString() + ") cannot be used: " + R.Why + "."});
    EXPECT_EQ(Game.GameMode, gmIdle);
    Form1->New1->Click();
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Cannot start a game: level " + R.Level.toStdString() +
                                       ", " + R.File + ", was not found."});
    EXPECT_EQ(Game.GameMode, gmIdle);
  }
  WriteLevel(7, LevelText("Saved Later", "20", {"111"}));
  Form1->New1->Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Form1->Caption(), "Velmora - Saved Later");

  // An unusable folder is said alone: its level files cannot be looked at.
  EndAnsweringYes(*Form1);
  ApplyCommandLine(Parse({"--levels", QString::fromStdString(Root + "missing"), "--level", "2"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{"The levels folder " + Root +
                                              "missing/ cannot be used: it does not exist."});
}

TEST_F(CommandLineTest, AProblemIsSaidAndTheRestStillHolds) {
  WriteLevel(1, LevelText("Shipped", "20", {}));
  ApplyCommandLine(Parse({"--bogus", "--new"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Unknown option 'bogus'."});
  EXPECT_EQ(LevelsDir, Root + "levels/");
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Form1->Caption(), "Velmora - Shipped");
}

}  // namespace
