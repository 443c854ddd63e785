// The level checker: the grid rule that finds walled-in bricks, and games
// played by the bot on the game's own procedures.
#include "LevelChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LevelFile::TCellPlace;

struct TGridCase {
  const char* Name;
  std::vector<std::string> Rows;  // from the top; the rest of the 30 rows are empty
  std::vector<TCellPlace> Walled;
};

void PrintTo(const TGridCase& Case, std::ostream* Out) { *Out << Case.Name; }

class GridRule : public testing::TestWithParam<TGridCase> {};

TEST_P(GridRule, FindsTheBricksSolidBricksWallIn) {
  EXPECT_EQ(LevelFile::WalledInBricks(GetParam().Rows), GetParam().Walled);
}

// Solid bricks in a row from wall to wall, with Gap (a column) left open.
std::string Shelf(int Gap = -1) {
  std::string Row(15, 'C');
  if (Gap >= 0) Row[std::size_t(Gap)] = 'N';
  return Row;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GridRule,
    testing::Values(
        TGridCase{"OpenField", {"123456789A12345", "NNNNNNNNNNNNNNN", "1N1N1N1N1N1N1N1"}, {}},
        TGridCase{"BoxedIn",
                  {"NNNNNNNNNNNNNNN", "NCCCNNNNNNNNNNN", "NC1CNNNNNNNNNNN", "NCCCNNNNNNNNNNN"},
                  {{2, 2}}},
        // Both solid kinds wall alike; bricks behind bricks behind the wall
        // are walled in too, row by row from the top.
        TGridCase{"RingOfBricksInsideTheWall",
                  {"TTTTTNNNNNNNNNN", "T123TNNNNNNNNNN", "T4N5TNNNNNNNNNN", "TCCCCNNNNNNNNNN"},
                  {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}}},
        // A gap one brick wide lets the ball through.
        TGridCase{"ShelfWithAGap", {"111111111111111", Shelf(7)}, {}},
        TGridCase{"ShelfWithoutGap", {"1NNNNNNNNNNNNN2", Shelf()}, {{0, 0}, {14, 0}}},
        // A brick behind a breakable brick in the gap is reached once that
        // one is broken.
        TGridCase{"GapClosedByABrick", {"NNNNNNN4NNNNNNN", "CCCCCCC3CCCCCCC"}, {}},
        // Solid bricks meeting only at corners leave no way through...
        TGridCase{"DiamondOfSolids",
                  {"NNCNNNNNNNNNNNN", "NCNCNNNNNNNNNNN", "CN7NCNNNNNNNNNN", "NCNCNNNNNNNNNNN",
                   "NNCNNNNNNNNNNNN"},
                  {{2, 2}}},
        // ... but a brick whose corner touches the ball's way is hit there.
        TGridCase{"BrickAtACorner",
                  {"NNNNNNNNNNNNNNN", "NNCNNNNNNNNNNNN", "NC8CNNNNNNNNNNN", "NNCNNNNNNNNNNNN"},
                  {}},
        // The ball comes from below the lowest row: a full row of solid
        // bricks there shuts out everything above it.
        TGridCase{"FloorOfSolids",
                  [] {
                    std::vector<std::string> Rows(30, "NNNNNNNNNNNNNNN");
                    Rows[0] = "5NNNNNNNNNNNNNN";
                    Rows[29] = Shelf();
                    return Rows;
                  }(),
                  {{0, 0}}},
        // Short rows and missing rows are empty, as the game reads them.
        TGridCase{"ShortRows", {"CCC", "C1", "CCC"}, {}}),
    [](const testing::TestParamInfo<TGridCase>& Info) { return std::string(Info.param.Name); });

TEST(GridRule, NamesTheCellAsTheGridCountsIt) {
  EXPECT_EQ(LevelFile::WalledInText({3, 6}),
            "The brick at column 4, row 7 can never be reached: solid bricks wall it in.");
}

// Games played by the bot, each level written to a folder of the test's.
class CheckerPlay : public testing::Test {
 protected:
  std::string Write(const std::string& Name, const std::vector<std::string>& Rows,
                    const std::string& Speed = "12") {
    std::string Text = "Test level\r\nnone.bmp\r\n" + Speed + "\r\n";
    for (int r = 0; r < 30; r++)
      Text += (r < int(Rows.size()) ? Rows[std::size_t(r)] : std::string(15, 'N')) + "\r\n";
    const std::string Path = Dir.path().toStdString() + "/" + Name;
    QFile F(QString::fromStdString(Path));
    EXPECT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text.data(), qint64(Text.size()));
    return Path;
  }

  QTemporaryDir Dir;
  Checker::TCheckSession Session;
};

TEST_F(CheckerPlay, ClearsALevelInEveryGame) {
  const std::string File = Write(
      "level1.dat", {"NNNNNNNNNNNNNNN", "NN1NNNN5NNNN9NN", "NNNNNNNNNNNNNNN", "NNNNNCCACCNNNNN"});
  Checker::TCheckOptions Options;
  Options.Seeds = {1, 2, 3};
  const Checker::TLevelReport Report = Session.Check(File, Options);
  EXPECT_TRUE(Report.Error.empty()) << Report.Error;
  EXPECT_EQ(Report.Title, "Test level");
  EXPECT_TRUE(Report.WalledIn.empty());
  ASSERT_EQ(Report.Runs.size(), 3u);
  for (const Checker::TRun& Run : Report.Runs) {
    EXPECT_EQ(Run.Ending, Checker::TEnding::Cleared) << "seed " << Run.Seed;
    EXPECT_GT(Run.Ticks, 0);
    // Every tick lasts the level's speed.
    EXPECT_EQ(Run.GameMs, Run.Ticks * 12);
    EXPECT_TRUE(Run.Remaining.empty());
  }
  EXPECT_TRUE(Report.Cleared());
}

TEST_F(CheckerPlay, SaysWhyALevelCannotBeCleared) {
  const std::string File = Write(
      "level1.dat", {"NNNNNNNNNNNNNNN", "NCCCNNNN3NNNNNN", "NC2CNNNNNNNNNNN", "NCCCNNNNNNNNNNN"});
  Checker::TCheckOptions Options;
  Options.Seeds = {7};
  Options.MaxTicks = 4000;
  const Checker::TLevelReport Report = Session.Check(File, Options);
  EXPECT_EQ(Report.WalledIn, (std::vector<TCellPlace>{{2, 2}}));
  ASSERT_EQ(Report.Runs.size(), 1u);
  const Checker::TRun& Run = Report.Runs[0];
  EXPECT_EQ(Run.Ending, Checker::TEnding::OutOfTime);
  EXPECT_EQ(Run.Ticks, 4000);
  // The reachable brick was broken; the walled-in one is what is left.
  EXPECT_EQ(Run.Remaining, (std::vector<TCellPlace>{{2, 2}}));
  EXPECT_FALSE(Report.Cleared());
}

TEST_F(CheckerPlay, ReportsAFileThatIsNoLevel) {
  const std::string File = Dir.path().toStdString() + "/level1.dat";
  QFile F(QString::fromStdString(File));
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write("Title\r\nnone.bmp\r\nfast\r\n");
  F.close();
  const Checker::TLevelReport Report = Session.Check(File);
  EXPECT_EQ(Report.Error, "'fast' is not a valid integer value");
  EXPECT_TRUE(Report.Runs.empty());
  EXPECT_FALSE(Report.Cleared());
  EXPECT_FALSE(Session.Check(Dir.path().toStdString() + "/missing.dat").Error.empty());
}

TEST_F(CheckerPlay, TakesASetsLevelsInOrderUpToTheFirstGap) {
  for (const char* Name : {"level1.dat", "level2.dat", "level4.dat"}) Write(Name, {"1"});
  const std::string Folder = Dir.path().toStdString();
  EXPECT_EQ(Checker::LevelFilesOf(Folder),
            (std::vector<std::string>{Folder + "/level1.dat", Folder + "/level2.dat"}));
  EXPECT_EQ(Checker::LevelFilesOf(Folder + "/level4.dat"),
            (std::vector<std::string>{Folder + "/level4.dat"}));
}

}  // namespace
