// Level sets in the game: the chooser, the remembered set, a hall of fame
// per set, and the level's name on the field as it starts.
#include "PlayFixture.h"
#include "vmsets.h"
#include "vmsettings.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

class SetsTest : public PlayFixture {
 protected:
  std::string Own() const { return Root + "xdg/Velmora/levels/"; }
  // A set of the player's own with Count levels of one brick each.
  void MakeOwnSet(const std::string& Folder, int Count, const std::string& Description = "") {
    fs::create_directories(Own() + Folder);
    for (int N = 1; N <= Count; N++)
      WriteFile("xdg/Velmora/levels/" + Folder + "/level" + std::to_string(N) + ".dat",
                LevelText(Folder + " " + std::to_string(N), "20", KeeperOnly));
    if (!Description.empty())
      WriteFile("xdg/Velmora/levels/" + Folder + "/levelset.txt", Description);
  }
  int RowOf(const TShownChoice& C, const std::string& Start) {
    for (std::size_t i = 0; i < C.Rows.size(); i++)
      if (C.Rows[i].Text.rfind(Start, 0) == 0) return int(i);
    return -1;
  }
  THighScores TableWith(std::int32_t Score, std::int32_t Level) {
    THighScores T;
    T.Entries.push_back({Score, Level, "Ann", "2026-01-02"});
    return T;
  }
};

// The list: every set, unplayable ones greyed with the reason; the record
// comes from each set's own table; choosing one is remembered and played
// by the next New.
TEST_F(SetsTest, TheChooserListsEverySetAndTheChoiceIsPlayedAndRemembered) {
  WriteLevel(1, LevelText("Home", "20", KeeperOnly));
  MakeOwnSet("Twins", 2, "name=Twin Peaks\nauthor=Ann\n");
  fs::create_directories(Own() + "Empty");
  SaveHighScores(TableWith(770, 2), HighScoresFileFor("own:Twins"));
  Start();

  Messages.ChoiceAnswers = {-1};
  Window->LevelSets1->Click();
  ASSERT_EQ(Messages.Choices.size(), 1u);
  const TShownChoice& C = Messages.Choices[0];
  const int Twins = RowOf(C, "Twin Peaks"), Empty = RowOf(C, "Empty"), Game = RowOf(C, "Velmora");
  ASSERT_GE(Twins, 0);
  ASSERT_GE(Empty, 0);
  EXPECT_EQ(C.Current, Game);
  EXPECT_EQ(C.Rows[std::size_t(Twins)].Text,
            "Twin Peaks by Ann\n2 levels, your best: 770 points, level 2 reached");
  EXPECT_TRUE(C.Rows[std::size_t(Twins)].Enabled);
  EXPECT_FALSE(C.Rows[std::size_t(Empty)].Enabled);
  EXPECT_NE(C.Rows[std::size_t(Empty)].Text.find("\nCannot be played: "), std::string::npos);
  // Pictures are drawn only when asked: the first level, in its colours.
  const auto Picture = C.Picture(Twins);
  ASSERT_EQ(Picture->Width(), SetPictureWidth);
  EXPECT_EQ(Picture->Pixel(2, 1), LevelFile::BrickOfChar('1').Color);
  EXPECT_EQ(GameSettings::SavedLevelSet(), "");  // cancelled: nothing chosen

  Messages.ChoiceAnswers = {Twins};
  Window->LevelSets1->Click();
  EXPECT_EQ(GameSettings::SavedLevelSet(), "own:Twins");
  NewGame();
  EXPECT_EQ(Window->Caption(), "Velmora - Twins 1");
  EXPECT_EQ(LevelsDir, Own() + "Twins/");
  EXPECT_EQ(Messages.Choices.back().Current, Game);

  // The next run starts with it.
  LevelsDir = Root + "levels/";
  SelectPlaySet("");
  EXPECT_EQ(LevelsDir, Own() + "Twins/");
  EXPECT_EQ(PlaySet.Name, "Twin Peaks");
}

// A set chosen during a game is for the next New: the game keeps its own.
TEST_F(SetsTest, ASetChosenDuringAGameWaitsForTheNextNew) {
  MakeOwnSet("Later", 1);
  Play(KeeperOnly);
  Messages.OnDialog = [&] {
    if (!Messages.Choices.empty() && Messages.ChoiceAnswers.empty())
      Messages.ChoiceAnswers.push_back(RowOf(Messages.Choices.back(), "Later"));
  };
  Window->LevelSets1->Click();
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(LevelsDir, Root + "levels/");
  NewGame();
  EXPECT_EQ(LevelsDir, Own() + "Later/");
}

// A remembered set that is gone, or no longer playable, gives the game's
// own, and says why.
TEST_F(SetsTest, ARememberedSetThatIsGoneFallsBackToTheGamesOwn) {
  WriteLevel(1, LevelText("Home", "20", KeeperOnly));
  MakeOwnSet("Broken", 0);
  MakeOwnSet("Fine", 1);
  // A link to a set outside the sets folder is no set of the player's.
  fs::create_directories(Root + "elsewhere");
  WriteFile("elsewhere/level1.dat", LevelText("Out", "20", KeeperOnly));
  fs::create_directory_symlink(Root + "elsewhere", Own() + "Out");
  const LevelSets::TSetSearch Where{Root + "levels/", Root + "levelsets/", Own(), ""};
  const struct {
    std::string Key, Folder, Problem;
  } Rows[] = {
      {"", Root + "levels/", ""},
      {"game", Root + "levels/", ""},
      {"own:Fine", Own() + "Fine/", ""},
      {"own:Gone", Root + "levels/", "the level set own:Gone is gone"},
      {"own:../../levels", Root + "levels/", "the level set own:../../levels is gone"},
      {"own:Out", Root + "levels/", "the level set own:Out is gone"},
      {"shipped:Gone", Root + "levels/", "the level set shipped:Gone is gone"},
      {"folder:/nowhere/at/all", Root + "levels/", "the level set folder:/nowhere/at/all is gone"},
      {"own:Broken", Root + "levels/", "the level set \"Broken\" cannot be played: "},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Key);
    std::string Problem;
    const LevelSets::TLevelSet S = RememberedSet(R.Key, Where, Problem);
    EXPECT_EQ(S.Folder, R.Folder);
    EXPECT_EQ(Problem.substr(0, R.Problem.size()), R.Problem);
    EXPECT_EQ(Problem.empty(), R.Problem.empty());
  }
}

// Each set keeps its own table: the game's own keeps the table of earlier
// runs where it was; a game of another set enters that set's table only;
// High Scores shows the set being played and switches to another's.
TEST_F(SetsTest, EachSetHasItsOwnHallOfFame) {
  SaveHighScores(TableWith(500, 3), Root + "data/highscores.txt");  // from an earlier run
  EXPECT_EQ(HighScoresFileFor("game"), Root + "data/highscores.txt");
  MakeOwnSet("Mine", 1);
  const std::string MineFile = HighScoresFileFor("own:Mine");
  EXPECT_EQ(MineFile.substr(0, (Root + "data/highscores/").size()), Root + "data/highscores/");

  Start();
  GameSettings::SaveLevelSet("own:Mine");
  SelectPlaySet("");
  NewGame();
  ASSERT_EQ(Game.GameMode, gmPlaying);
  Game.Score = 120;
  Game.Lives = 1;
  Ball.BallRect = Rect(100, 485, 110, 495);
  Ball.BallDY = 5;
  Ball.BallLaunched = true;
  Tick();
  ASSERT_EQ(Game.GameMode, gmGameOver);
  ASSERT_EQ(Messages.Inputs.size(), 1u);  // a whole game of the set counts
  EXPECT_EQ(LoadHighScores(MineFile).Table.Entries.at(0).Score, 120);
  EXPECT_EQ(LoadHighScores(HighScoresFileFor("game")).Table, TableWith(500, 3));

  Messages.Tables.clear();
  Messages.OnDialog = [&] {
    if (Messages.Tables.size() == 1)
      for (std::size_t i = 0; i < Messages.Tables[0].Choices.size(); i++)
        if (Messages.Tables[0].Choices[i] == "Velmora") Messages.TableSwitches.push_back(int(i));
  };
  Window->HighScores1->Click();
  ASSERT_EQ(Messages.Tables.size(), 2u);
  EXPECT_EQ(Messages.Tables[0].Choices[std::size_t(Messages.Tables[0].Chosen)], "Mine");
  EXPECT_EQ(Messages.Tables[0].Rows.at(0).at(0), "120");
  EXPECT_EQ(Messages.Tables[1].Rows.at(0).at(0), "500");
}

// Tables of different sets never share a file, whatever their keys hold.
TEST_F(SetsTest, EveryKeyHasAFileOfItsOwnInTheTablesFolder) {
  const std::string Keys[] = {"own:A",         "own:a",          "own:A B",
                              "own:A_B",       "own:../x",       "shipped:A",
                              "folder:/tmp/A", "folder:/tmp/A/", "own:" + std::string(300, 'z')};
  std::set<std::string> Files;
  for (const std::string& K : Keys) {
    const std::string F = HighScoresFileFor(K);
    SCOPED_TRACE(K + " -> " + F);
    EXPECT_EQ(F.rfind(Root + "data/highscores/", 0), 0u);
    EXPECT_EQ(F.find('/', (Root + "data/highscores/").size()), std::string::npos);
    EXPECT_LT(F.size() - Root.size(), 140u);
    Files.insert(F);
  }
  EXPECT_EQ(Files.size(), std::size(Keys));
}

TEST(LevelStartText, SaysTheNameThePlaceAndTheAuthor) {
  const struct {
    std::string Title;
    int Level, Count;
    std::string Author;
    std::vector<std::string> Lines;
  } Rows[] = {
      {"Late Night", 3, 31, "Ann", {"Late Night", "Level 3 of 31", "by Ann"}},
      {"Late Night", 3, 31, "", {"Late Night", "Level 3 of 31"}},
      {"", 1, 0, "", {"Level 1"}},
  };
  for (const auto& R : Rows)
    EXPECT_EQ(LevelStartLines(R.Title, R.Level, R.Count, R.Author), R.Lines);
}

// The name shows on the field as a level starts, and goes when the ball is
// launched or its time is up; the heads-up display keeps the level number.
TEST_F(SetsTest, TheLevelsNameShowsUntilLaunchOrTimeUp) {
  MakeOwnSet("Duo", 2, "author=Bo\n");
  Start();
  GameSettings::SaveLevelSet("own:Duo");
  SelectPlaySet("");
  NewGame();
  EXPECT_EQ(LevelIntro, (std::vector<std::string>{"Duo 1", "Level 1 of 2", "by Bo"}));
  EXPECT_EQ(Window->HudLevel->Caption(), "001");
  const TRect Plate = LevelIntroRect();
  const int X = Plate.Left + 1, Y = (Plate.Top + Plate.Bottom) / 2;
  EXPECT_NE(ScreenPixel(X, Y), FrameLayer->Canvas().Pixel(X, Y));
  for (int i = 0; i < LevelIntroTime / 20 - 1; i++) Tick();
  EXPECT_FALSE(LevelIntro.empty());
  Tick();
  EXPECT_TRUE(LevelIntro.empty());
  EXPECT_EQ(ScreenPixel(X, Y), FrameLayer->Canvas().Pixel(X, Y));

  NewGame();
  ASSERT_FALSE(LevelIntro.empty());
  Window->PaintBox1MouseDown(TMouseButton::mbLeft, 262, 400);
  Tick();
  EXPECT_TRUE(LevelIntro.empty());
}

// While "Level Completed!" is open the caption still names the level just
// done; the next level's name comes as it starts.
TEST_F(SetsTest, TheCaptionNamesTheNextLevelOnlyWhenItStarts) {
  WriteLevel(2, LevelText("Two", "20", KeeperOnly));
  Play(KeeperOnly);
  std::string CaptionWhileOpen;
  Messages.OnShow = [&](const TShownMessage& M) {
    if (M.Text == "Level Completed!") CaptionWhileOpen = Window->Caption();
  };
  LevelCompleted();
  EXPECT_EQ(CaptionWhileOpen, "Velmora - One");
  EXPECT_EQ(Window->Caption(), "Velmora - Two");
  EXPECT_EQ(LevelIntro, (std::vector<std::string>{"Two", "Level 2 of 2"}));
}

}  // namespace
