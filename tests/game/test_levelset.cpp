// Our level sets, the game's own and those shipped beside it: every file is
// one the game and the editor can read, the levels get faster from first to
// last, every kind of brick is used, and no breakable brick is walled in by
// solid bricks where the ball can never reach it.
#include "LevelSets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Cols = 15;
constexpr int Rows = 30;
constexpr int LineCount = 3 + Rows;
// Rows from here down stay empty: the ball needs room above the paddle, and
// the editor shows only the rows above.
constexpr int FirstFreeRow = 23;

using TGrid = std::vector<std::string>;
using TCellPos = std::pair<int, int>;  // row, column

bool IsBreakable(char Ch) { return (Ch >= '0' && Ch <= '9') || Ch == 'A'; }
bool IsSolid(char Ch) { return Ch == 'C' || Ch == 'T'; }

// The breakable bricks that no ball can reach. The ball comes from the open
// band above the paddle, taken as an extra row below the grid, and may pass
// every cell that is not solid: breakable bricks fall one after another, so
// they open the way to the bricks behind them.
std::vector<TCellPos> SealedBricks(const TGrid& Grid) {
  std::array<std::array<bool, Cols>, Rows + 1> Reached{};
  std::vector<TCellPos> Todo;
  for (int C = 0; C < Cols; ++C) {
    Reached[Rows][C] = true;
    Todo.emplace_back(Rows, C);
  }
  const std::array<TCellPos, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  while (!Todo.empty()) {
    const auto [R, C] = Todo.back();
    Todo.pop_back();
    for (const auto& [DR, DC] : Steps) {
      const int NR = R + DR;
      const int NC = C + DC;
      if (NR < 0 || NR > Rows || NC < 0 || NC >= Cols || Reached[NR][NC]) continue;
      if (NR < Rows && IsSolid(Grid[NR][NC])) continue;
      Reached[NR][NC] = true;
      Todo.emplace_back(NR, NC);
    }
  }
  std::vector<TCellPos> Sealed;
  for (int R = 0; R < Rows; ++R)
    for (int C = 0; C < Cols; ++C)
      if (IsBreakable(Grid[R][C]) && !Reached[R][C]) Sealed.emplace_back(R, C);
  return Sealed;
}

// Rows as given, the rest of the 30 empty.
TGrid MakeGrid(std::vector<std::string> Top) {
  Top.resize(Rows, std::string(Cols, 'N'));
  return Top;
}

TEST(SealedBricks, FindsBricksWalledInBySolidOnes) {
  const struct {
    const char* Name;
    TGrid Grid;
    std::vector<TCellPos> Sealed;
  } Cases[] = {
      {"a lone brick", MakeGrid({"NNNNNNNNNNNNNNN", "NNNNNNN1NNNNNNN"}), {}},
      {"a brick in a ring of solid ones",
       MakeGrid({"NNNNNNNNNNNNNNN", "NNNNNCCCNNNNNNN", "NNNNNC1CNNNNNNN", "NNNNNCTCNNNNNNN"}),
       {{2, 6}}},
      {"a brick in the corner behind two solid ones",
       MakeGrid({"2CNNNNNNNNNNNNN", "CNNNNNNNNNNNNNN"}),
       {{0, 0}}},
      {"a brick walled against the side and the ceiling",
       MakeGrid({"NNNNNNNNNNNNC34", "NNNNNNNNNNNNCNN", "NNNNNNNNNNNNNCC"}),
       {{0, 13}, {0, 14}}},
      {"bricks above a solid wall across the field",
       MakeGrid({"NNNNNNNNNNNNNNN", "NN5NNNNNNNNN9NN", "CCCCCCCCCCCCCCC", "NNNNNNN1NNNNNNN"}),
       {{1, 2}, {1, 12}}},
      {"the same wall with a gap",
       MakeGrid({"NNNNNNNNNNNNNNN", "NN5NNNNNNNNN9NN", "CCCCCCCCNCCCCCC"}),
       {}},
      {"a brick behind breakable ones in a solid cup",
       MakeGrid({"NNNNNNNNNNNNNNN", "NNNNNCCCNNNNNNN", "NNNNNC1CNNNNNNN", "NNNNNC2CNNNNNNN",
                 "NNNNNNANNNNNNNN"}),
       {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(SealedBricks(Case.Grid), Case.Sealed);
  }
}

struct TLevelFile {
  std::string Name;
  std::string Text;
  std::vector<std::string> Lines;  // without their line ends
  bool CrLfOnly = false;           // every line, the last one too, ends in CR LF
};

// A shipped set: its folder among the sources, and where the build tree's
// copy lies beside the game.
struct TShippedSet {
  const char* Name;
  std::string Source;
  const char* Built;
};

void PrintTo(const TShippedSet& Set, std::ostream* Out) { *Out << Set.Name; }

std::string BuildDir() { return QCoreApplication::applicationDirPath().toStdString(); }

const TShippedSet Shipped[] = {
    {"GameSet", VM_LEVELS_SOURCE_DIR, "levels"},
    {"LanternRoad", VM_LEVELSETS_SOURCE_DIR "/lantern-road", "levelsets/lantern-road"},
};

std::string ReadAll(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

TLevelFile ReadLevel(const std::string& Folder, const std::string& Name) {
  TLevelFile File;
  File.Name = Name;
  File.Text = ReadAll(fs::path(Folder) / Name);
  std::string_view Rest = File.Text;
  File.CrLfOnly = Rest.ends_with("\r\n");
  while (!Rest.empty()) {
    const std::size_t End = Rest.find("\r\n");
    const std::string_view Line = Rest.substr(0, End);
    if (Line.find_first_of("\r\n") != std::string_view::npos) File.CrLfOnly = false;
    File.Lines.emplace_back(Line);
    Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 2);
  }
  return File;
}

// level1.dat, level2.dat, ... up to the first missing number.
std::vector<TLevelFile> ReadShippedSet(const TShippedSet& Where) {
  std::vector<TLevelFile> Set;
  for (int N = 1; fs::exists(fs::path(Where.Source) / ("level" + std::to_string(N) + ".dat")); ++N)
    Set.push_back(ReadLevel(Where.Source, "level" + std::to_string(N) + ".dat"));
  return Set;
}

class LevelSet : public testing::TestWithParam<TShippedSet> {
 protected:
  std::vector<TLevelFile> ReadLevelSet() const { return ReadShippedSet(GetParam()); }
  std::string LevelsSourceDir() const { return GetParam().Source; }
  std::string LevelsBuildDir() const { return BuildDir() + "/" + GetParam().Built; }
};

TGrid GridOf(const TLevelFile& File) {
  return TGrid(File.Lines.begin() + 3, File.Lines.begin() + LineCount);
}

int SpeedOf(const TLevelFile& File) { return std::stoi(File.Lines[2]); }

TEST_P(LevelSet, IsNumberedFromOneWithoutGaps) {
  const auto Set = ReadLevelSet();
  EXPECT_GE(Set.size(), 12u);
  // Any other level file would be one the game never reaches.
  const std::regex LevelName("level.*\\.dat");
  for (const auto& Entry : fs::directory_iterator(LevelsSourceDir())) {
    const std::string Name = Entry.path().filename().string();
    if (!std::regex_match(Name, LevelName)) continue;
    bool Reached = false;
    for (const auto& File : Set) Reached = Reached || File.Name == Name;
    EXPECT_TRUE(Reached) << Name << " comes after a gap in the numbers";
  }
}

TEST_P(LevelSet, EveryFileIsWellFormed) {
  const std::regex Speed("[0-9]+");
  const std::regex PlainName("[A-Za-z0-9_-]+(\\.[A-Za-z0-9]+)?");
  const std::regex GridLine("[0-9ACTN]{15}");
  for (const auto& File : ReadLevelSet()) {
    SCOPED_TRACE(File.Name);
    EXPECT_TRUE(File.CrLfOnly) << "every line ends in CR LF";
    ASSERT_EQ(File.Lines.size(), static_cast<std::size_t>(LineCount));
    EXPECT_FALSE(File.Lines[0].empty()) << "a title";
    EXPECT_TRUE(std::regex_match(File.Lines[1], PlainName))
        << "a plain background file name: " << File.Lines[1];
    ASSERT_TRUE(std::regex_match(File.Lines[2], Speed)) << File.Lines[2];
    // The editor's speed field goes from 1 to 99.
    EXPECT_GE(SpeedOf(File), 1);
    EXPECT_LE(SpeedOf(File), 99);
    const TGrid Grid = GridOf(File);
    int Breakable = 0;
    for (int R = 0; R < Rows; ++R) {
      ASSERT_TRUE(std::regex_match(Grid[R], GridLine)) << "row " << R << ": " << Grid[R];
      for (const char Ch : Grid[R]) Breakable += IsBreakable(Ch);
      if (R >= FirstFreeRow) {
        EXPECT_EQ(Grid[R], std::string(Cols, 'N')) << "row " << R;
      }
    }
    EXPECT_GT(Breakable, 0);
  }
}

TEST_P(LevelSet, EveryBreakableBrickCanBeReached) {
  for (const auto& File : ReadLevelSet()) {
    SCOPED_TRACE(File.Name);
    ASSERT_EQ(File.Lines.size(), static_cast<std::size_t>(LineCount));
    EXPECT_EQ(SealedBricks(GridOf(File)), std::vector<TCellPos>{});
  }
}

TEST_P(LevelSet, EachLevelHasItsOwnTitle) {
  std::set<std::string> Titles;
  for (const auto& File : ReadLevelSet())
    EXPECT_TRUE(Titles.insert(File.Lines.at(0)).second)
        << File.Name << " repeats \"" << File.Lines.at(0) << "\"";
}

TEST_P(LevelSet, NeverGetsSlower) {
  const auto Set = ReadLevelSet();
  for (std::size_t N = 1; N < Set.size(); ++N)
    EXPECT_LE(SpeedOf(Set[N]), SpeedOf(Set[N - 1]))
        << Set[N].Name << " sleeps longer per tick than " << Set[N - 1].Name;
  ASSERT_FALSE(Set.empty());
  EXPECT_GT(SpeedOf(Set.front()), SpeedOf(Set.back()));
}

// The build puts every level beside the game together with the background
// it names; "defback.jpg", the editor's default, is left out on purpose so
// that the game's own backdrop shows.
TEST_P(LevelSet, ShipsBesideTheGameWithItsBackgrounds) {
  for (const auto& File : ReadLevelSet()) {
    SCOPED_TRACE(File.Name);
    const fs::path Copy = fs::path(LevelsBuildDir()) / File.Name;
    ASSERT_TRUE(fs::exists(Copy)) << Copy;
    EXPECT_EQ(ReadAll(Copy), File.Text);
    const std::string& Background = File.Lines.at(1);
    if (Background != "defback.jpg") {
      EXPECT_TRUE(fs::exists(fs::path(LevelsBuildDir()) / Background)) << Background;
    }
  }
}

TEST_P(LevelSet, UsesEveryKindOfBrick) {
  std::set<char> Used;
  for (const auto& File : ReadLevelSet())
    for (const std::string& Row : GridOf(File)) Used.insert(Row.begin(), Row.end());
  for (const char Ch : std::string("0123456789ACT")) EXPECT_TRUE(Used.count(Ch)) << Ch;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSet, testing::ValuesIn(Shipped),
                         [](const testing::TestParamInfo<TShippedSet>& Info) {
                           return std::string(Info.param.Name);
                         });

// The shipped set says what it is, and the game finds it among the sets
// shipped beside it.
TEST(LanternRoad, IsListedWithItsDescription) {
  const LevelSets::TSetList Found =
      LevelSets::FindLevelSets({BuildDir() + "/levels/", BuildDir() + "/levelsets/", "", ""});
  const auto Set = std::find_if(Found.Sets.begin(), Found.Sets.end(), [](const auto& S) {
    return S.Kind == LevelSets::TSetKind::skShipped && S.FolderName == "lantern-road";
  });
  ASSERT_NE(Set, Found.Sets.end());
  EXPECT_EQ(Set->Name, "Lantern Road");
  EXPECT_EQ(Set->Author, "The Velmora developers");
  EXPECT_FALSE(Set->Description.empty());
  EXPECT_TRUE(Set->DescriptionProblem.empty()) << Set->DescriptionProblem;
  EXPECT_GE(Set->LevelCount, 20);
  EXPECT_TRUE(Set->Playable) << Set->Problem;
}

}  // namespace
