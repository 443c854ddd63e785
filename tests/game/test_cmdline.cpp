// The command line: which levels folder is played, and a game started at
// once; what cannot be used is said and leaves the title screen.
#include "GameFixture.h"
#include "vmcmdline.h"

#include <QDir>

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
  }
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

TEST_F(CommandLineTest, AProblemIsSaidAndTheRestStillHolds) {
  WriteLevel(1, LevelText("Shipped", "20", {}));
  ApplyCommandLine(Parse({"--bogus", "--new"}));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Unknown option 'bogus'."});
  EXPECT_EQ(LevelsDir, Root + "levels/");
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Form1->Caption(), "Velmora - Shipped");
}

}  // namespace
