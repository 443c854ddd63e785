// Level sets: where they are found, their names, their levels and gaps, the
// description file, bad folders, and renumbering that survives a failure at
// any step.
#include "LevelSets.h"

#include "Hostile.h"
#include "SysUtils.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace LevelSets;

void WriteAll(const std::string& P, const std::string& Bytes) {
  std::ofstream(P, std::ios::binary) << Bytes;
}

std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

std::string LevelText(const std::string& Title) {
  return Title + "\r\ndefback.jpg\r\n0\r\n111\r\n";
}

// Sets an environment variable for the scope, or unsets it for nullopt.
class TEnv {
 public:
  TEnv(const char* Name, std::optional<std::string> Value) : Name(Name) {
    if (const char* Old = std::getenv(Name)) Saved = Old;
    if (Value)
      ::setenv(Name, Value->c_str(), 1);
    else
      ::unsetenv(Name);
  }
  ~TEnv() {
    if (Saved)
      ::setenv(Name, Saved->c_str(), 1);
    else
      ::unsetenv(Name);
  }

 private:
  const char* Name;
  std::optional<std::string> Saved;
};

class LevelSetsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
  }
  void TearDown() override { SetRenameForTesting({}); }

  // A folder under Root with levels of the given numbers, each titled with
  // its number.
  std::string MakeSet(const std::string& Name, std::initializer_list<int> Levels) {
    const std::string F = Root + Name + "/";
    QDir().mkpath(QString::fromStdString(F));
    for (int N : Levels) WriteAll(LevelPath(F, N), LevelText("L" + IntToStr(N)));
    return F;
  }

  QTemporaryDir Dir;
  std::string Root;
};

TEST_F(LevelSetsTest, WhereSetsLive) {
  {
    TEnv Xdg("XDG_DATA_HOME", Root + "data/");
    EXPECT_EQ(OwnSetsFolder(), Root + "data/Velmora/levels/");
    EXPECT_EQ(MakeOwnSetsFolder(), Root + "data/Velmora/levels/");
    struct stat St {};
    ASSERT_EQ(::stat((Root + "data/Velmora/levels").c_str(), &St), 0);
    EXPECT_TRUE(S_ISDIR(St.st_mode));
    EXPECT_EQ(St.st_mode & 0777, 0700u);
    EXPECT_EQ(MakeOwnSetsFolder(), Root + "data/Velmora/levels/");  // there already
  }
  // Unset, empty or relative: under the home folder.
  TEnv Home("HOME", Root + "home");
  for (std::optional<std::string> Value :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("rel/data")}) {
    TEnv Xdg("XDG_DATA_HOME", Value);
    EXPECT_EQ(OwnSetsFolder(), Root + "home/.local/share/Velmora/levels/");
  }
  // A file in the way is said in words.
  WriteAll(Root + "file", "x");
  TEnv Xdg("XDG_DATA_HOME", Root + "file");
  try {
    MakeOwnSetsFolder();
    ADD_FAILURE() << "no error";
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), "Cannot create folder " + Root + "file: it is not a folder.");
  }

  // The game's own set and the shipped sets are in the data folder.
  MakeSet("exe/levels", {1});
  SetExeDirForTesting(Root + "exe");
  EXPECT_EQ(GameSetFolder(), Root + "exe/levels/");
  EXPECT_EQ(ShippedSetsFolder(), Root + "exe/levelsets/");
  SetExeDirForTesting("");
}

// Levels are counted from level1.dat up to the first missing number, as the
// game plays them; a gap is reported with the first level after it.
TEST_F(LevelSetsTest, CountsGapsAndFirstLevel) {
  const struct {
    std::vector<int> Levels;
    std::vector<std::string> Others;  // files
    std::vector<std::string> Dirs;
    int Count, GapAt, NextAfterGap;
    std::string Problem;
  } Rows[] = {
      {{1, 2, 3}, {}, {}, 3, 0, 0, ""},
      {{1, 2, 5, 9}, {}, {}, 2, 3, 5, ""},
      {{}, {}, {}, 0, 0, 0, "it has no level1.dat"},
      {{3, 4}, {}, {}, 0, 1, 3, "it has no level1.dat (its first level is level3.dat)"},
      // Names the game never opens are no levels; nor is a folder.
      {{1}, {"level02.dat", "LEVEL2.DAT", "level2.dat.bak", "level2"}, {}, 1, 0, 0, ""},
      {{1}, {}, {"level2.dat"}, 1, 0, 0, ""},
      {{}, {}, {"level1.dat"}, 0, 0, 0, "level1.dat is not a file"},
  };
  int I = 0;
  for (const auto& R : Rows) {
    SCOPED_TRACE(I);
    const std::string F = Root + "set" + IntToStr(I++) + "/";
    QDir().mkpath(QString::fromStdString(F));
    for (int N : R.Levels) WriteAll(LevelPath(F, N), LevelText("L"));
    for (const std::string& N : R.Others) WriteAll(F + N, LevelText("L"));
    for (const std::string& N : R.Dirs) QDir().mkpath(QString::fromStdString(F + N));
    const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
    EXPECT_EQ(S.LevelCount, R.Count);
    EXPECT_EQ(S.GapAt, R.GapAt);
    EXPECT_EQ(S.NextAfterGap, R.NextAfterGap);
    EXPECT_EQ(S.Problem, R.Problem);
    EXPECT_EQ(S.Playable, R.Problem.empty());
    EXPECT_FALSE(S.CountCapped);
  }
  EXPECT_EQ(ReadLevelSet(Root + "set1", TSetKind::skOwn).GapText(),
            "level3.dat is missing, so level5.dat and after are not played");

  // The first level must be one the game plays.
  const struct {
    std::string Text;
    std::string Problem;
  } Firsts[] = {
      {"T\nb\n", "level1.dat is not a level: it holds fewer than 3 lines"},
      {"T\nb\nfast\n", "level1.dat is not a level: its speed (line 3) is not a whole number"},
      {std::string((1 << 20) + 1, '1'), "level1.dat cannot be read: it is larger than 1 MiB"},
      {"T\nb\n-3\n", ""},
  };
  for (const auto& R : Firsts) {
    const std::string F = MakeSet("first", {2});
    WriteAll(LevelPath(F, 1), R.Text);
    const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
    EXPECT_EQ(S.LevelCount, 2);
    EXPECT_EQ(S.Problem, R.Problem);
    EXPECT_EQ(S.Playable, R.Problem.empty());
  }
}

// A set of 10,000 levels is counted from its folder's names alone; the next
// free number follows it, or fills the first gap.
TEST_F(LevelSetsTest, ManyLevelsAndTheNextFreeNumber) {
  const std::string F = MakeSet("big", {1});
  for (int N = 2; N <= 10000; ++N) WriteAll(LevelPath(F, N), "");
  const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
  EXPECT_EQ(S.LevelCount, 10000);
  EXPECT_FALSE(S.CountCapped);
  EXPECT_TRUE(S.Playable);
  EXPECT_EQ(NextFreeLevel(F), 10001);
  EXPECT_EQ(NextFreeLevel(MakeSet("gap", {1, 2, 4})), 3);
  EXPECT_EQ(NextFreeLevel(MakeSet("empty", {})), 1);
}

// The description file: its keys, and the folder's name whenever the file
// cannot be used, with the reason kept.
TEST_F(LevelSetsTest, DescriptionFile) {
  const std::string Long(300, 'x');
  const struct {
    std::optional<std::string> Text;  // nullopt: no file
    std::string Name, Author, Description, Problem;
  } Rows[] = {
      {"\xEF\xBB\xBF# made by hand\r\n\r\n name = Late Shift \r\nAuthor=Ana Díaz\r\nlevels=9\r\n"
       "description=Twelve quiet levels=calm\r\n",
       "Late Shift", "Ana Díaz", "Twelve quiet levels=calm", ""},
      {std::nullopt, "desc", "", "", ""},
      {"author=Bo\nname=\n", "desc", "Bo", "", ""},
      {"name=One\nname=Two\n", "Two", "", "", ""},
      {"name=" + Long, std::string(200, 'x'), "", "", ""},
      {"name=Big\n" + std::string(64 * 1024, '#'), "desc", "", "",
       "levelset.txt cannot be read: it is larger than 64 KiB"},
      {std::string("name=Bin\n\0\x01\x02", 12), "desc", "", "", "levelset.txt is not a text file"},
      {"name=Caf\xE9\n", "desc", "", "", "levelset.txt is not UTF-8 text"},
      {"name=\xC0\xAF\n", "desc", "", "", "levelset.txt is not UTF-8 text"},  // overlong
  };
  const std::string F = MakeSet("desc", {1});
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name + " " + R.Problem);
    ::unlink((F + DescriptionFile).c_str());
    if (R.Text) WriteAll(F + DescriptionFile, *R.Text);
    const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
    EXPECT_EQ(S.Name, R.Name);
    EXPECT_EQ(S.Author, R.Author);
    EXPECT_EQ(S.Description, R.Description);
    EXPECT_EQ(S.DescriptionProblem, R.Problem);
    EXPECT_TRUE(S.Playable);  // a bad description never stops a set
  }

  // A FIFO or a folder is never opened.
  ::unlink((F + DescriptionFile).c_str());
  ASSERT_EQ(::mkfifo((F + DescriptionFile).c_str(), 0600), 0);
  {
    TFifoGuard Guard(F + DescriptionFile);
    const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
    EXPECT_FALSE(Guard.Fired());
    EXPECT_EQ(S.Name, "desc");
    EXPECT_EQ(S.DescriptionProblem, "levelset.txt cannot be read: it is not a regular file");
  }
  // The game's own set falls back to its own name.
  EXPECT_EQ(ReadLevelSet(MakeSet("levels", {1}), TSetKind::skGame).Name, GameSetName);
}

TEST_F(LevelSetsTest, WritingTheDescription) {
  const std::string F = MakeSet("w", {1});
  WriteSetDescription(F, "First\nSet", "Me", "");
  EXPECT_EQ(ReadAll(F + DescriptionFile), "name=First Set\nauthor=Me\n");
  // Comments and other keys stay; a value made empty goes.
  WriteAll(F + DescriptionFile, "# mine\nname=Old\nmusic=x\nauthor=Me\nname=Older\n");
  WriteSetDescription(F, "New", "", "Short and sweet");
  EXPECT_EQ(ReadAll(F + DescriptionFile),
            "# mine\nname=New\nmusic=x\ndescription=Short and sweet\n");
  const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
  EXPECT_EQ(S.Name, "New");
  EXPECT_EQ(S.Description, "Short and sweet");
  EXPECT_THROW(WriteSetDescription(Root + "missing/", "A", "", ""), EWriteError);

  // A new set: a folder named after it, its description written.
  const struct {
    std::string Name, Folder;
  } News[] = {{"Night Shift", "Night Shift"},
              {"Night Shift", "Night Shift 2"},
              {"../up/and away", "-up-and away"},
              {"..", "Level set"}};
  QDir().mkpath(QString::fromStdString(Root + "own"));
  for (const auto& R : News) {
    EXPECT_EQ(CreateLevelSet(Root + "own", R.Name, "Me"), Root + "own/" + R.Folder + "/");
    const TLevelSet S = ReadLevelSet(Root + "own/" + R.Folder, TSetKind::skOwn);
    EXPECT_EQ(S.Name, R.Name);
    EXPECT_EQ(S.Author, "Me");
    EXPECT_EQ(S.Problem, "it has no level1.dat");
  }
  EXPECT_THROW(CreateLevelSet(Root + "missing", "A", ""), EWriteError);
}

TEST_F(LevelSetsTest, BadFolders) {
  WriteAll(Root + "file", "x");
  EXPECT_EQ(ReadLevelSet(Root + "file", TSetKind::skFolder).Problem, "it is not a folder");
  EXPECT_EQ(ReadLevelSet(Root + "none/", TSetKind::skFolder).Problem, "the folder does not exist");

  // An unreadable folder; root reads anything, so the test acts as another
  // user for the while.
  // And an unreadable first level.
  const std::string F = MakeSet("shut", {1});
  const std::string G = MakeSet("locked", {1, 2});
  ::chmod(Root.c_str(), 0755);
  ::chmod(F.c_str(), 0);
  ::chmod(LevelPath(G, 1).c_str(), 0);
  const bool AsRoot = ::geteuid() == 0;
  if (AsRoot && ::seteuid(65534) != 0) GTEST_SKIP() << "cannot act as another user";
  const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
  const TLevelSet T = ReadLevelSet(G, TSetKind::skOwn);
  if (AsRoot) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  ::chmod(F.c_str(), 0755);
  EXPECT_FALSE(S.Playable);
  EXPECT_EQ(S.Problem, "the folder cannot be read: permission denied");
  EXPECT_EQ(S.Name, "shut");
  EXPECT_EQ(T.LevelCount, 2);
  EXPECT_EQ(T.Problem, "level1.dat cannot be read: permission denied");
}

// Every set found, in one order; two sets of one name are told apart by
// their place; links are followed only within their sets folder.
TEST_F(LevelSetsTest, ListingEverySet) {
  TSetSearch Where;
  Where.GameFolder = MakeSet("game/levels", {1, 2});
  Where.ShippedFolder = Root + "shipped/";
  Where.OwnFolder = Root + "own/";
  Where.RunFolder = MakeSet("run", {1});
  WriteAll(MakeSet("shipped/zeta", {1}) + DescriptionFile, "name=Zeta\n");
  WriteAll(MakeSet("shipped/alpha", {1}) + DescriptionFile, "name=Classic\n");
  WriteAll(MakeSet("own/mine", {1}) + DescriptionFile, "name=classic\n");
  MakeSet("own/broken", {2});
  MakeSet("own/.hidden", {1});
  WriteAll(Root + "own/notes.txt", "not a set");
  MakeSet("own/deep/real", {1});
  const std::string Outside = MakeSet("elsewhere", {1});
  ASSERT_EQ(::symlink("deep/real", (Root + "own/inside").c_str()), 0);
  ASSERT_EQ(::symlink(Outside.c_str(), (Root + "own/outside").c_str()), 0);
  ASSERT_EQ(::symlink("gone", (Root + "own/dangling").c_str()), 0);

  const TSetList L = FindLevelSets(Where);
  std::vector<std::string> Seen;
  for (const TLevelSet& S : L.Sets)
    Seen.push_back(S.Key() + " " + S.Name + (S.Playable ? "" : " !") + (S.NameShared ? " *" : ""));
  char* Run = ::realpath(Where.RunFolder.c_str(), nullptr);
  const std::string RunKey = std::string("folder:") + Run;
  std::free(Run);
  EXPECT_EQ(Seen, (std::vector<std::string>{
                      "game Velmora",
                      "shipped:alpha Classic *",
                      "shipped:zeta Zeta",
                      "own:broken broken !",
                      "own:mine classic *",
                      "own:deep deep !",
                      "own:inside inside",
                      "own:outside outside !",
                      RunKey + " run",
                  }));
  EXPECT_TRUE(L.Notes.empty());
  const auto Outer = std::find_if(L.Sets.begin(), L.Sets.end(),
                                  [](const TLevelSet& S) { return S.FolderName == "outside"; });
  ASSERT_NE(Outer, L.Sets.end());
  EXPECT_EQ(Outer->Problem,
            "it is a link to " + Outside + ", outside " + Root +
                "own/, and is not followed there (play such a folder with --levels)");
  EXPECT_EQ(Outer->LevelCount, 0);  // nothing was read there
  EXPECT_EQ(L.Sets[1].Place(), "shipped with the game (alpha)");
  EXPECT_EQ(L.Sets[4].Place(), "your sets (mine)");
  EXPECT_EQ(L.RunSet, int(L.Sets.size()) - 1);

  // --levels naming a set found already is that set.
  ASSERT_EQ(::symlink("own/mine", (Root + "to-mine").c_str()), 0);
  Where.RunFolder = Root + "to-mine/";
  const TSetList Again = FindLevelSets(Where);
  EXPECT_EQ(Again.Sets.size(), L.Sets.size() - 1);
  ASSERT_GE(Again.RunSet, 0);
  EXPECT_EQ(Again.Sets[std::size_t(Again.RunSet)].Key(), "own:mine");
}

// A sets folder of 10,000 entries: a capped number of sets are read, and
// the list says so. The entries are links to one set within the folder
// (10,000 folders take the file system long to make and remove).
TEST_F(LevelSetsTest, AHugeSetsFolder) {
  MakeSet("real", {1});
  for (int I = 0; I < 9999; ++I)
    ASSERT_EQ(::symlink("real", (Root + "s" + IntToStr(100000 + I)).c_str()), 0);
  TSetSearch Where;
  Where.GameFolder = Where.ShippedFolder = "";
  Where.OwnFolder = Root;
  const TSetList L = FindLevelSets(Where);
  ASSERT_EQ(int(L.Sets.size()), MaxSetsPerFolder);
  EXPECT_EQ(L.Sets.front().Name, "real");
  EXPECT_EQ(L.Sets.back().Name, "s" + IntToStr(100000 + MaxSetsPerFolder - 2));
  EXPECT_TRUE(L.Sets.back().Playable);
  EXPECT_EQ(L.Notes, std::vector<std::string>{"Only the first 1000 sets in " + Root +
                                              " (by folder name) are listed."});
}

// ---------------------------------------------------------------------------
// Renumbering

// A set's files: "<number>=<title>" for every level file, and the name of
// every hidden file, which a renumbering must not leave behind.
std::vector<std::string> SetState(const std::string& F) {
  std::vector<std::string> State;
  for (const QString& Q : QDir(QString::fromStdString(F))
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const std::string N = Q.toStdString();
    if (N.rfind("level", 0) == 0)
      State.push_back(N.substr(5, N.size() - 9) + "=" +
                      ReadAll(F + N).substr(0, ReadAll(F + N).find('\r')));
    else
      State.push_back(N);
  }
  std::sort(State.begin(), State.end());
  return State;
}

// The titles of every level file, hidden ones included: what must never be
// lost or doubled at any step.
std::vector<std::string> TitlesAnywhere(const std::string& F) {
  std::vector<std::string> Titles;
  for (const QString& Q :
       QDir(QString::fromStdString(F))
           .entryList({"level*.dat", ".levelset-renumber-*.dat"}, QDir::Files | QDir::Hidden)) {
    const std::string Text = ReadAll(F + Q.toStdString());
    Titles.push_back(Text.substr(0, Text.find('\r')));
  }
  std::sort(Titles.begin(), Titles.end());
  return Titles;
}

struct TCrash {};

enum class TFailure { fOnce, fFromThenOn, fCrash };

TEST_F(LevelSetsTest, RenumberingSurvivesAFailingRenameAtEveryStep) {
  const struct {
    const char* What;
    std::function<void(const std::string&)> Op;
    std::vector<std::string> After;
    std::vector<int> FirstPass;  // the levels renamed to temporary names, in order
    int Renames;                 // in all
  } Ops[] = {
      {"move 1 down to 4",
       [](const std::string& F) { MoveLevel(F, 1, 4); },
       {"1=L2", "2=L3", "3=L4", "4=L1", "5=L5"},
       {1, 2, 3, 4},
       8},
      {"move 5 up to 4",
       [](const std::string& F) { MoveLevel(F, 5, 4); },
       {"1=L1", "2=L2", "3=L3", "4=L5", "5=L4"},
       {5, 4},
       4},
      {"remove 2",
       [](const std::string& F) { RemoveLevel(F, 2); },
       {"1=L1", "2=L3", "3=L4", "4=L5"},
       {2, 3, 4, 5},
       7},
  };
  const std::vector<std::string> Before{"1=L1", "2=L2", "3=L3", "4=L4", "5=L5"};
  for (const auto& Op : Ops) {
    for (TFailure Mode : {TFailure::fOnce, TFailure::fFromThenOn, TFailure::fCrash}) {
      // One more than the renames: the run where none fails.
      for (int Nth = 1; Nth <= Op.Renames + 1; ++Nth) {
        SCOPED_TRACE(std::string(Op.What) + ", mode " + IntToStr(int(Mode)) + ", rename " +
                     IntToStr(Nth));
        const std::string F =
            MakeSet("r" + IntToStr(Nth) + "m" + IntToStr(int(Mode)) + Op.What, {1, 2, 3, 4, 5});
        const std::vector<std::string> Titles = TitlesAnywhere(F);
        int Calls = 0;
        SetRenameForTesting([&](const char* From, const char* To) {
          // Before every rename, every level is in the folder exactly once.
          EXPECT_EQ(TitlesAnywhere(F), Titles);
          ++Calls;
          if (Calls == Nth || (Mode == TFailure::fFromThenOn && Calls > Nth)) {
            if (Mode == TFailure::fCrash) throw TCrash{};
            errno = ENOSPC;
            return -1;
          }
          return ::rename(From, To);
        });
        bool Failed = false;
        std::string Message;
        try {
          Op.Op(F);
        } catch (const EWriteError& E) {
          Failed = true;
          Message = E.Message();
        } catch (const TCrash&) {
          Failed = true;
        }
        SetRenameForTesting({});
        // A failure before every level is under its temporary name undoes
        // the renumbering; one after finishes it.
        const bool Finished = Nth > int(Op.FirstPass.size());
        // A single failure is mended at once: undone with an error, or
        // finished with none.
        EXPECT_EQ(Failed, Nth <= Op.Renames && (Mode != TFailure::fOnce || !Finished));
        if (Mode == TFailure::fOnce) {
          EXPECT_EQ(SetState(F), Finished ? Op.After : Before);
          if (!Finished) {
            EXPECT_EQ(Message, "Cannot renumber the levels in " + F + ": level" +
                                   IntToStr(Op.FirstPass[std::size_t(Nth - 1)]) +
                                   ".dat cannot be renamed: no space left on device; nothing "
                                   "was changed.");
          }
        }
        const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);  // mends what is left
        EXPECT_EQ(S.RenumberProblem, "");
        EXPECT_EQ(SetState(F), Finished ? Op.After : Before);
      }
    }
  }
}

TEST_F(LevelSetsTest, RenumberingRefusals) {
  const std::string F = MakeSet("set", {1, 2, 3});
  const std::vector<std::string> Before = SetState(F);
  EXPECT_THROW(MoveLevel(F, 0, 1), EWriteError);
  EXPECT_THROW(MoveLevel(F, 3, 4), EWriteError);
  EXPECT_THROW(RemoveLevel(F, 4), EWriteError);
  // A file in the way of a temporary name is never replaced.
  WriteAll(F + ".levelset-renumber-2.dat", "stray");
  EXPECT_THROW(MoveLevel(F, 1, 2), EWriteError);
  ::unlink((F + ".levelset-renumber-2.dat").c_str());
  EXPECT_EQ(SetState(F), Before);
  // A damaged note: nothing is touched, and the set says why.
  WriteAll(F + ".levelset-renumber", "garbage");
  const TLevelSet S = ReadLevelSet(F, TSetKind::skOwn);
  EXPECT_NE(S.RenumberProblem.find("is damaged"), std::string::npos) << S.RenumberProblem;
  EXPECT_THROW(MoveLevel(F, 1, 2), EWriteError);
  ::unlink((F + ".levelset-renumber").c_str());
  EXPECT_EQ(SetState(F), Before);

  // A renumbering under way in another program (its lock held) is left
  // alone by a listing, and mended by the next one.
  ASSERT_EQ(::rename((F + "level1.dat").c_str(), (F + ".levelset-renumber-1.dat").c_str()), 0);
  WriteAll(F + ".levelset-renumber", "velmora level renumbering\nundo\n1 2\n2 1\n");
  const int Fd = ::open(F.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(Fd, LOCK_EX), 0);
  EXPECT_EQ(ReadLevelSet(F, TSetKind::skOwn).LevelCount, 0);
  ::close(Fd);
  EXPECT_EQ(ReadLevelSet(F, TSetKind::skOwn).LevelCount, 3);
  EXPECT_EQ(SetState(F), Before);
}

}  // namespace
