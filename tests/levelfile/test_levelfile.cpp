// The level file: the characters, the tolerant reading and the safe writing.
#include "LevelCheck.h"
#include "LevelFile.h"
#include "Translate.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace LevelFile;

std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteAll(const std::string& P, const std::string& Bytes) {
  std::ofstream(P, std::ios::binary) << Bytes;
}

// The files in a folder, hidden ones (a temporary file) included.
std::vector<std::string> FolderEntries(const std::string& Dir) {
  std::vector<std::string> Names;
  for (const QString& N : QDir(QString::fromStdString(Dir))
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
    Names.push_back(N.toStdString());
  return Names;
}

TEST(LevelCharacters, EveryCharacterToItsBrickAndBack) {
  const struct {
    char Ch;
    TBrickKind Kind;
    TColor Color;
  } Rows[] = {
      {'0', TBrickKind::bkColoured, 0x1192FF}, {'1', TBrickKind::bkColoured, 0x0000FF},
      {'2', TBrickKind::bkColoured, 0xFF0000}, {'3', TBrickKind::bkColoured, 0x00FFFF},
      {'4', TBrickKind::bkColoured, 0x00FF00}, {'5', TBrickKind::bkColoured, 0xC0C0C0},
      {'6', TBrickKind::bkColoured, 0x800080}, {'7', TBrickKind::bkColoured, 0x800000},
      {'8', TBrickKind::bkColoured, 0xFF00FF}, {'9', TBrickKind::bkColoured, 0x008000},
      {'A', TBrickKind::bkColoured, 0x000000}, {'C', TBrickKind::bkCross, 0x808000},
      {'T', TBrickKind::bkDiagonal, 0x808000}, {'N', TBrickKind::bkNone, 0},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Ch);
    EXPECT_EQ(BrickOfChar(R.Ch), (TBrickCode{R.Kind, R.Color}));
    EXPECT_EQ(CharOfBrick({R.Kind, R.Color}), R.Ch);
  }
  // Lower case and anything else is no brick; a colour off the table has no
  // character.
  for (char Ch : std::string("actn .-\x7f\xff"))
    EXPECT_EQ(BrickOfChar(Ch), TBrickCode{}) << int(Ch);
  EXPECT_EQ(CharOfBrick({TBrickKind::bkColoured, 0x123456}), 'N');
  EXPECT_EQ(BrickColor(11), 0x1192FFu);
}

// The names the game may take for a level, which no picture may have.
TEST(LevelNames, LevelFileNames) {
  for (const char* Name : {"level1.dat", "level15.dat", "level007.dat", "LEVEL2.DAT", "Level3.Dat"})
    EXPECT_TRUE(IsLevelFileName(Name)) << Name;
  for (const char* Name : {"level.dat", "levelx.dat", "level1.jpg", "level1.dat.jpg",
                           "mylevel1.dat", "level1 .dat", "level-1.dat", "lake.jpg", ""})
    EXPECT_FALSE(IsLevelFileName(Name)) << Name;
}

// A level is 3 or more lines: the header's faults raise the platform's
// errors, everything past it is tolerated.
TEST(LevelLines, TolerantReading) {
  TLevelLines L;
  const auto ErrorOf = [](const auto& Read) {
    try {
      Read();
    } catch (const Exception& E) {
      return E.Message();
    }
    return std::string();
  };
  L.SetText("");
  EXPECT_EQ(ErrorOf([&] { L.Title(); }), "List index out of bounds (0)");
  L.SetText("Title\r\nback.jpg\r\n");
  EXPECT_EQ(L.Title(), "Title");
  EXPECT_EQ(L.Background(), "back.jpg");
  EXPECT_EQ(ErrorOf([&] { L.Speed(); }), "List index out of bounds (2)");
  L.SetText("T\r\n\r\nfast");
  EXPECT_EQ(L.Background(), "");
  EXPECT_EQ(ErrorOf([&] { L.Speed(); }), "'fast' is not a valid integer value");

  // Three lines: no rows, every cell empty.
  L.SetText("T\nb\n-16");
  EXPECT_EQ(L.Speed(), -16);
  EXPECT_FALSE(L.HasRow(0));
  EXPECT_EQ(L.Cell(0, 0), 'N');
  EXPECT_EQ(L.Cell(14, 29), 'N');

  // A short row ends in empty cells; characters past the 15th are kept in
  // the row's text but are no cell.
  L.SetText("T\rb\r5\r12\r\rCCCCCCCCCCCCCCCXYZ");
  EXPECT_EQ(L.Cell(0, 0), '1');
  EXPECT_EQ(L.Cell(1, 0), '2');
  EXPECT_EQ(L.Cell(2, 0), 'N');
  EXPECT_EQ(L.Cell(0, 1), 'N');
  EXPECT_EQ(L.Cell(14, 2), 'C');
  EXPECT_EQ(L.Cell(15, 2), 'N');
  EXPECT_EQ(L.RowText(2), "CCCCCCCCCCCCCCCXYZ");
  EXPECT_FALSE(L.HasRow(3));
  EXPECT_EQ(L.Cell(-1, 0), 'N');

  // Lines past the 30th row are no rows.
  std::string Long = "T\nb\n5\n";
  for (int r = 0; r < 31; r++) Long += "1\n";
  L.SetText(Long);
  EXPECT_TRUE(L.HasRow(29));
  EXPECT_FALSE(L.HasRow(30));
  EXPECT_EQ(L.Cell(0, 30), 'N');
}

class LevelWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Root = Dir.path().toStdString() + "/";
  }
  QTemporaryDir Dir;
  std::string Root;
  const std::vector<std::string> Lines = {"Title", "defback.jpg", "-16", "NNN1"};
  const std::string Text = "Title\r\ndefback.jpg\r\n-16\r\nNNN1\r\n";
};

TEST_F(LevelWriteTest, EveryLineEndsInCrLf) {
  EXPECT_EQ(LevelText(Lines), Text);
  // A break or NUL inside a line would split the file's lines.
  EXPECT_EQ(LevelText({std::string("a\rb\nc\0d", 7), ""}), "a b c d\r\n\r\n");
  WriteLevelFile(Root + "new.dat", Lines);
  EXPECT_EQ(ReadAll(Root + "new.dat"), Text);
  WriteAll(Root + "old.dat", "old contents, longer than the new ones ..............");
  WriteLevelFile(Root + "old.dat", Lines);
  EXPECT_EQ(ReadAll(Root + "old.dat"), Text);
  EXPECT_EQ(FolderEntries(Root), (std::vector<std::string>{"new.dat", "old.dat"}));
}

TEST_F(LevelWriteTest, ALinkIsFollowedAndStaysALink) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Root + "real")));
  WriteAll(Root + "real/level.dat", "old");
  ASSERT_EQ(::symlink("real/level.dat", (Root + "link.dat").c_str()), 0);
  ASSERT_EQ(::symlink("link.dat", (Root + "chain.dat").c_str()), 0);
  WriteLevelFile(Root + "chain.dat", Lines);
  struct stat St {};
  ASSERT_EQ(::lstat((Root + "link.dat").c_str(), &St), 0);
  EXPECT_TRUE(S_ISLNK(St.st_mode));
  ASSERT_EQ(::lstat((Root + "chain.dat").c_str(), &St), 0);
  EXPECT_TRUE(S_ISLNK(St.st_mode));
  EXPECT_EQ(ReadAll(Root + "real/level.dat"), Text);
  // A dangling link makes no file where it points: it could lead anywhere.
  ASSERT_EQ(::symlink("real/made.dat", (Root + "dangling.dat").c_str()), 0);
  EXPECT_THROW(WriteLevelFile(Root + "dangling.dat", Lines), EWriteError);
  EXPECT_FALSE(std::filesystem::exists(Root + "real/made.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink(Root + "dangling.dat"));
  // A loop of links is no file.
  ASSERT_EQ(::symlink("loop.dat", (Root + "loop.dat").c_str()), 0);
  EXPECT_THROW(WriteLevelFile(Root + "loop.dat", Lines), EWriteError);
}

// What cannot be written is left exactly as it was, and nothing is left
// beside it.
TEST_F(LevelWriteTest, FailuresLeaveTheOldFileAndNoTemporary) {
  const std::string Old = "Old level\r\ndefback.jpg\r\n20\r\n";
  WriteAll(Root + "readonly.dat", Old);
  ::chmod((Root + "readonly.dat").c_str(), 0444);
  ASSERT_EQ(::mkdir((Root + "folder.dat").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((Root + "fifo.dat").c_str(), 0644), 0);
  const std::vector<std::string> Before = FolderEntries(Root);
  for (const char* Name : {"readonly.dat", "folder.dat", "fifo.dat", "missing/level.dat"}) {
    SCOPED_TRACE(Name);
    try {
      WriteLevelFile(Root + Name, Lines);
      ADD_FAILURE() << "written";
    } catch (const EWriteError& E) {
      EXPECT_EQ(E.Message(), "Cannot create file " + Root + Name);
    }
  }
  EXPECT_EQ(ReadAll(Root + "readonly.dat"), Old);
  struct stat St {};
  ASSERT_EQ(::lstat((Root + "fifo.dat").c_str(), &St), 0);
  EXPECT_TRUE(S_ISFIFO(St.st_mode));
  EXPECT_EQ(FolderEntries(Root), Before);

  // A write that fails part-way (the file size limit stands in for a full
  // disk) leaves the old file.
  WriteAll(Root + "full.dat", Old);
  std::vector<std::string> Long(200, std::string(15, '1'));
  auto* Previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Saved{};
  ::getrlimit(RLIMIT_FSIZE, &Saved);
  rlimit Small = Saved;
  Small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  EXPECT_THROW(WriteLevelFile(Root + "full.dat", Long), EWriteError);
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  std::signal(SIGXFSZ, Previous);
  EXPECT_EQ(ReadAll(Root + "full.dat"), Old);
  std::vector<std::string> After = Before;
  After.push_back("full.dat");
  std::sort(After.begin(), After.end());
  EXPECT_EQ(FolderEntries(Root), After);
}

// A folder the user may not write into: the old file stays. Root may write
// anywhere, so the test runs as another user for the while.
TEST_F(LevelWriteTest, AReadOnlyFolderKeepsTheOldFile) {
  const uid_t Nobody = 65534;
  const bool AsRoot = ::geteuid() == 0;
  ::chmod(Root.c_str(), 0755);
  ASSERT_EQ(::mkdir((Root + "shut").c_str(), 0555), 0);
  const std::string File = Root + "shut/level.dat";
  {
    // Made before the folder is shut: root may.
    ::chmod((Root + "shut").c_str(), 0755);
    WriteAll(File, "old");
    ::chmod(File.c_str(), 0666);
    ::chmod((Root + "shut").c_str(), 0555);
  }
  if (AsRoot && ::seteuid(Nobody) != 0) GTEST_SKIP() << "cannot act as another user";
  EXPECT_THROW(WriteLevelFile(File, Lines), EWriteError);
  if (AsRoot) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  EXPECT_EQ(ReadAll(File), "old");
  EXPECT_EQ(FolderEntries(Root + "shut"), std::vector<std::string>{"level.dat"});
  ::chmod((Root + "shut").c_str(), 0755);
}

// A damaged level file, a level too large and a walled-in brick are told
// in the player's language, the values in their places.
TEST(LevelMessages, SpeakThePlayersLanguage) {
  struct TRemove {
    ~TRemove() { RemoveTranslationsForTesting(); }
  } Remove;
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const std::string Big = Dir.path().toStdString() + "/level1.dat";
  WriteAll(Big, std::string((std::size_t(1) << 20) + 1, '1'));
  const auto ErrorOf = [](const auto& Read) {
    try {
      Read();
    } catch (const Exception& E) {
      return E.Message();
    }
    return std::string();
  };
  const struct {
    const char* Language;
    const char* Damaged;
    const char* TooLarge;
    const char* Walled;
    const char* Colour;
  } Cases[] = {
      {"de", "Listenindex außerhalb des gültigen Bereichs (2)",
       "Die Datei %1 kann nicht geöffnet werden: sie ist größer als 1 MiB, das Höchste, was eine "
       "Level-Datei enthalten darf",
       "Der Stein in Spalte 3, Zeile 5 ist nie erreichbar: unzerstörbare Steine schließen ihn ein.",
       "Blau"},
      {"pl", "Indeks listy poza zakresem (2)",
       "Nie można otworzyć pliku %1: ma ponad 1 MiB, najwięcej, ile może mieć plik poziomu",
       "Klocka w kolumnie 3, wierszu 5 nigdy nie da się dosięgnąć: otaczają go niezniszczalne "
       "klocki.",
       "Niebieski"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Language);
    ASSERT_EQ(InstallTranslations(C.Language), C.Language);
    TLevelLines L;
    L.SetText("Title\r\nback.jpg\r\n");
    EXPECT_EQ(ErrorOf([&] { L.Speed(); }), C.Damaged);
    EXPECT_EQ(ErrorOf([&] { L.LoadFromFile(Big); }), FormatText(C.TooLarge, {Big}));
    EXPECT_EQ(WalledInText({2, 4}), C.Walled);
    EXPECT_EQ(BrickColorName(2), C.Colour);
  }
  RemoveTranslationsForTesting();
  EXPECT_EQ(WalledInText({2, 4}),
            "The brick at column 3, row 5 can never be reached: solid bricks wall it in.");
  EXPECT_EQ(
      ErrorOf([&] { TLevelLines().LoadFromFile(Big); }),
      "Cannot open file " + Big + ": it is larger than 1 MiB, the most a level file may hold");
}

}  // namespace
