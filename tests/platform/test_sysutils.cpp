// Text lists, the file gate, numbers, file names, the random generator and
// the sleep.
#include "FileAccess.h"
#include "Graphics.h"
#include "Hostile.h"
#include "SysUtils.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// These tests drive the text list, the gated reader, the file writers, number and path conversion,
// the random generator and the sleep through their public calls, and compare values, bytes on disk
// and exact exception messages. Tests that touch files build them in a temporary folder of their
// own, and saved files are read back with a plain stream rather than the gated reader, so a fault
// in one side cannot hide a fault in the other. The random seed, the program folder and the
// sleeper are state shared by the whole process: a test sets the seed before it draws, and undoes
// its folder or sleeper override before it ends.
std::string ReadAll(const std::string& P) {
  std::ifstream In(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// Text is a std::string, not a char pointer, so a case can carry a NUL byte. Name becomes part of
// the generated test's name, so it must be unique and made of letters and digits.
struct TLinesCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Lines;
};

class StringListLinesTest : public testing::TestWithParam<TLinesCase> {};

// The same text goes in once from a file and once from memory, and both lists must come out alike.
TEST_P(StringListLinesTest, SplitsAtEveryKindOfLineEnd) {
  const TLinesCase& C = GetParam();
  QTemporaryDir Dir;
  const std::string File = Dir.path().toStdString() + "/level1.dat";
  std::ofstream(File, std::ios::binary) << C.Text;
  TStringList FromFile, FromText;
  // Loading must replace what the list held; were the lines appended, this entry would spoil the
  // count.
  FromFile.Add("left over");
  FromFile.LoadFromFile(File);
  FromText.SetText(C.Text);
  for (const TStringList* L : {&FromFile, &FromText}) {
    // The count is asserted first because the loop indexes C.Lines by the list's own count.
    ASSERT_EQ(L->Count(), int(C.Lines.size()));
    for (int I = 0; I < L->Count(); ++I) EXPECT_EQ((*L)[I], C.Lines[std::size_t(I)]) << I;
  }
}

// A line end closes a line rather than separating two, so "a\rb\r" gives two lines and a lone
// "\r\n" gives one empty line. CR LF counts once, but LF CR counts twice: in "a\n\rb" the LF
// closes "a" and the CR closes an empty line. The texts with a NUL pass their length (9 and 4
// bytes), since the constructor would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringListLinesTest,
    testing::Values(TLinesCase{"CrLf", "Title\r\nback.bmp\r\n20", {"Title", "back.bmp", "20"}},
                    TLinesCase{"Lf", "a\nb\nc\n", {"a", "b", "c"}},
                    TLinesCase{"Cr", "a\rb\r", {"a", "b"}},
                    TLinesCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    TLinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    TLinesCase{"EmptyLines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
                    TLinesCase{"OnlyLineEnd", "\r\n", {""}}, TLinesCase{"Empty", "", {}},
                    TLinesCase{"NulEndsText", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                    TLinesCase{"NulFirst", std::string("\0a\r\n", 4), {}},
                    TLinesCase{"HighBytes", "caf\xe9\r\n\xff", {"caf\xe9", "\xff"}}),
    [](const testing::TestParamInfo<TLinesCase>& I) { return std::string(I.param.Name); });

TEST(StringListTest, IndexOutOfBounds) {
  TStringList L;
  L.SetText("one\r\ntwo\r\n");
  EXPECT_EQ(L[1], "two");
  // With two lines, 2 is the first index past the end. The message must show -1 as it was passed,
  // not as a huge unsigned number.
  for (int Index : {2, 33, -1}) {
    try {
      (void)L[Index];
      ADD_FAILURE() << Index;
    } catch (const EStringListError& E) {
      EXPECT_EQ(E.Message(), "List index out of bounds (" + std::to_string(Index) + ")");
    }
  }
  // Index 0 was valid until here, so this shows that the bounds follow the current count.
  L.Clear();
  EXPECT_THROW((void)L[0], EStringListError);
}

TEST(StringListTest, LoadErrors) {
  QTemporaryDir Dir;
  TStringList L;
  const std::string Missing = Dir.path().toStdString() + "/level9.dat";
  try {
    L.LoadFromFile(Missing);
    ADD_FAILURE();
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "Cannot open file " + Missing);
  }
  // POSIX lets a folder be opened for reading, so a successful open alone would not be enough to
  // tell it from a file.
  EXPECT_THROW(L.LoadFromFile(Dir.path().toStdString()), EFOpenError);
}

// A file of Size bytes that takes no room on the disk.
void MakeSparse(const std::string& Path, off_t Size) {
  // Truncating first lets a test use the same path again; ftruncate then stretches the empty file
  // to Size, leaving a hole that reads as zeros.
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A failed ASSERT returns from this helper only, and the calling test goes on.
  ASSERT_GE(Fd, 0);
  EXPECT_EQ(::ftruncate(Fd, Size), 0);
  ::close(Fd);
}

// Why is the text expected after the path; left empty, the message must end with the file name. An
// exception of another type is not caught here and fails the test.
void ExpectRefused(const std::string& File, std::size_t Limit, const std::string& Why = "") {
  try {
    ReadGuardedFile(File, Limit);
    ADD_FAILURE() << "read " << File;
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "Cannot open file " + File + Why);
  }
}

// Only a regular file that ends within the limit is read; nothing else is
// opened, and a FIFO never makes the reader wait.
TEST(FileGateTest, ReadsOnlyRegularFilesWithinTheLimit) {
  QTemporaryDir Dir;
  const std::string D = Dir.path().toStdString() + "/";
  // With the limit of 10 used below, "exact" has 10 bytes and must be read, while "over" has 11
  // and must be refused: the limit itself is allowed.
  std::ofstream(D + "exact") << "0123456789";
  std::ofstream(D + "over") << "0123456789A";
  std::ofstream(D + "empty");
  ASSERT_EQ(::mkfifo((D + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir((D + "folder").c_str(), 0700), 0);
  // A link is judged by what it leads to: this one must be read, while those to a device or to
  // nothing must be refused.
  ASSERT_EQ(::symlink((D + "exact").c_str(), (D + "link").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", (D + "zero").c_str()), 0);
  // Says it is empty, and never ends.
  ASSERT_EQ(::symlink("/proc/self/pagemap", (D + "endless").c_str()), 0);
  ASSERT_EQ(::symlink((D + "gone").c_str(), (D + "dangling").c_str()), 0);
  // An empty string and nullptr differ here: "empty" must be read successfully and give no bytes.
  const struct {
    const char* Name;
    const char* Bytes;  // nullptr: refused
  } Rows[] = {{"exact", "0123456789"}, {"link", "0123456789"}, {"empty", ""},
              {"over", nullptr},       {"fifo", nullptr},      {"folder", nullptr},
              {"zero", nullptr},       {"endless", nullptr},   {"missing", nullptr},
              {"dangling", nullptr}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    TFifoGuard Guard(D + "fifo");
    if (R.Bytes)
      EXPECT_EQ(ReadGuardedFile(D + R.Name, std::size_t(10)), R.Bytes);
    else if (std::string(R.Name) == "over")
      ExpectRefused(D + R.Name, 10, ": it is larger than 10 bytes, the most such a file may hold");
    else
      ExpectRefused(D + R.Name, 10);
    EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
  }
}

TEST(FileGateTest, EachKindHasItsLimit) {
  QTemporaryDir Dir;
  const std::string File = Dir.path().toStdString() + "/file";
  const struct {
    TFileKind Kind;
    std::size_t Limit;
    const char* Said;
  } Rows[] = {{TFileKind::fkLevel, 1u << 20, "1 MiB, the most a level file may hold"},
              {TFileKind::fkPicture, 16u << 20, "16 MiB, the most a picture may hold"},
              {TFileKind::fkSound, 32u << 20, "32 MiB, the most a sound may hold"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Limit);
    EXPECT_EQ(FileSizeLimit(R.Kind), R.Limit);
    // The edge is tested from both sides: a file of exactly the limit, 1048576 bytes for a level,
    // is read whole, and one byte more is refused.
    MakeSparse(File, off_t(R.Limit));
    EXPECT_EQ(ReadGuardedFile(File, R.Kind).size(), R.Limit);
    MakeSparse(File, off_t(R.Limit) + 1);
    try {
      ReadGuardedFile(File, R.Kind);
      ADD_FAILURE() << "read";
    } catch (const EFOpenError& E) {
      // The limit is named, not a file that cannot be opened.
      EXPECT_EQ(E.Message(), "Cannot open file " + File + ": it is larger than " + R.Said);
    }
  }
}

TEST(StringListTest, SaveWritesCrLfAndReplacesWhole) {
  QTemporaryDir Dir;
  const std::string File = Dir.path().toStdString() + "/level1.dat";
  // The old content is longer than the new, so bytes left behind by writing over it in place would
  // show in the comparison.
  std::ofstream(File, std::ios::binary) << "an older and much longer file\r\n\r\n\r\n";
  // The mode is set explicitly so that the check below can tell whether saving over a file keeps
  // its permissions.
  chmod(File.c_str(), 0640);
  TStringList L;
  L.Add("Title");
  L.Add("");
  L.Add("-16");
  L.SaveToFile(File);
  EXPECT_EQ(ReadAll(File), "Title\r\n\r\n-16\r\n");
  struct stat St {};
  ASSERT_EQ(stat(File.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0640u);

  // Failures raise, and leave neither a temporary file nor a changed target.
  EXPECT_THROW(L.SaveToFile(Dir.path().toStdString() + "/missing/level1.dat"), EWriteError);
  // A folder now holds the target's name, so the save must fail although the parent folder is
  // writable.
  QDir(Dir.path()).mkdir("level2.dat");
  try {
    L.SaveToFile(Dir.path().toStdString() + "/level2.dat");
    ADD_FAILURE();
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), "Cannot create file " + Dir.path().toStdString() + "/level2.dat");
  }
  // The filter leaves out the level2.dat folder but counts hidden files, so only level1.dat may
  // remain; a forgotten temporary file would make it two.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // An empty list must leave a file of zero bytes, without even a single line end, in place of the
  // earlier text.
  TStringList Empty;
  Empty.SaveToFile(File);
  EXPECT_EQ(ReadAll(File), "");
}

// Directory iteration has no defined order, so the names are sorted to compare with a fixed list.
// Links are listed under their own names, and hidden files are included.
std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::vector<std::string> List;
  for (const auto& E : std::filesystem::directory_iterator(Folder))
    List.push_back(E.path().filename());
  std::sort(List.begin(), List.end());
  return List;
}

// Every writer of the platform goes through the careful one: a link is
// written through and stays a link, a read-only file is left alone.
TEST(CarefulWriterTest, EveryWriterFollowsLinksAndLeavesReadOnlyFiles) {
  TStringList Lines;
  Lines.Add("new");
  TBitmap Picture;
  Picture.SetSize(2, 1);
  // The lambdas hold Lines and Picture by reference, so both must be declared before this table
  // and outlive it.
  const struct {
    const char* Writer;
    std::function<void(const std::string&)> Write;
  } Writers[] = {
      {"WriteWholeFile", [](const std::string& F) { WriteWholeFile(F, "new"); }},
      {"TStringList::SaveToFile", [&](const std::string& F) { Lines.SaveToFile(F); }},
      {"TBitmap::SaveToFile", [&](const std::string& F) { Picture.SaveToFile(F); }},
  };
  for (const auto& W : Writers) {
    SCOPED_TRACE(W.Writer);
    QTemporaryDir Dir;
    const std::string Root = Dir.path().toStdString() + "/";
    // The first plain write supplies the reference bytes, so the test need not know what each
    // writer produces.
    W.Write(Root + "plain");
    const std::string Written = ReadAll(Root + "plain");
    ASSERT_FALSE(Written.empty());

    ASSERT_EQ(::mkdir((Root + "real").c_str(), 0755), 0);
    std::ofstream(Root + "real/file") << "old";
    // The target is relative to the folder holding the link, not to the working directory. Writing
    // to "chain" takes two hops, through "link" to "real/file".
    ASSERT_EQ(::symlink("real/file", (Root + "link").c_str()), 0);
    ASSERT_EQ(::symlink("link", (Root + "chain").c_str()), 0);
    W.Write(Root + "chain");
    EXPECT_TRUE(std::filesystem::is_symlink(Root + "chain"));
    EXPECT_TRUE(std::filesystem::is_symlink(Root + "link"));
    EXPECT_EQ(ReadAll(Root + "real/file"), Written);

    std::ofstream(Root + "readonly") << "old";
    // Renaming over a file needs write permission on the folder only, so a writer that replaces by
    // rename must look at the file's own mode to refuse this one.
    ASSERT_EQ(::chmod((Root + "readonly").c_str(), 0444), 0);
    try {
      W.Write(Root + "readonly");
      ADD_FAILURE() << "a read-only file was replaced";
    } catch (const EWriteError& E) {
      EXPECT_EQ(E.Message(), "Cannot create file " + Root + "readonly");
    }
    EXPECT_EQ(ReadAll(Root + "readonly"), "old");
    // The exact list also shows that no temporary file was left in this folder, even after the
    // refused write.
    EXPECT_EQ(FolderEntries(Root),
              (std::vector<std::string>{"chain", "link", "plain", "readonly", "real"}));
  }
}

// The temporary file keeps within the longest name the file system takes,
// so every name that can exist can be written, and written again.
TEST(CarefulWriterTest, TheLongestNamesCanBeWritten) {
  const std::string E = "\xC3\xA9";  // two bytes
  std::string Accents;
  // 127 letters of two bytes plus the "x" added below make 255 bytes but only 128 characters; the
  // limit counts bytes.
  for (int i = 0; i < 127; i++) Accents += E;
  QTemporaryDir Dir;
  const std::string Root = Dir.path().toStdString() + "/";
  // The lengths below rest on this limit: names of 240, 250 and 255 bytes leave 15, 5 and no bytes
  // for anything a temporary name might add.
  ASSERT_EQ(::pathconf(Root.c_str(), _PC_NAME_MAX), 255);
  for (const std::string& Name :
       {std::string(240, 'a'), std::string(250, 'b'), std::string(255, 'c'), Accents + "x"}) {
    SCOPED_TRACE(Name.size());
    WriteWholeFile(Root + Name, "first");
    // The first write creates the file and the second replaces it, so both cases are tried at each
    // length.
    WriteWholeFile(Root + Name, "second");
    EXPECT_EQ(ReadAll(Root + Name), "second");
    EXPECT_EQ(FolderEntries(Root), std::vector<std::string>{Name});
    // Removed so that the next pass again expects a single entry in the folder.
    std::filesystem::remove(Root + Name);
  }
}

TEST(StrToIntTest, DecimalWithOptionalSignOnly) {
  struct TCase {
    const char* Text;
    int Value;
  } Good[] = {{"0", 0},
              {"42", 42},
              {"-16", -16},
              {"+7", 7},
              {"007", 7},
              {"2147483647", 2147483647},
              {"-0", 0},
              {"-2147483648", -2147483647 - 1},
              {"00000000000000000000099", 99}};
  // Leading zeros do not count towards overflow, and both ends of the int range are accepted. The
  // lowest value is written as a subtraction because 2147483648 does not fit an int literal.
  for (const TCase& C : Good) EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;

  // The refused texts include spaces on either side, doubled signs, signs without digits, other
  // notations, the numbers one past each end of the range, and one too large even for 64 bits.
  const char* Bad[] = {
      "",  " 1",  "1 ",  "12a",        "0x10",        "$10", "1.0", "+",
      "-", "--1", "+-1", "2147483648", "-2147483649", "1e3", "\t5", "99999999999999999999"};
  for (const char* Text : Bad) {
    try {
      StrToInt(Text);
      ADD_FAILURE() << Text;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), "'" + std::string(Text) + "' is not a valid integer value");
    }
  }
  EXPECT_EQ(IntToStr(-16), "-16");
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(123456789012LL), "123456789012");
}

TEST(FileNameTest, PathAndName) {
  // The folder keeps its trailing separator, so folder and name joined give back the path in each
  // row.
  struct TCase {
    const char* Path;
    const char* Folder;
    const char* Name;
  } Cases[] = {{"/opt/vm/levels/level1.dat", "/opt/vm/levels/", "level1.dat"},
               {"levels/", "levels/", ""},
               {"level1.dat", "", "level1.dat"},
               {"/", "/", ""},
               {"", "", ""}};
  for (const TCase& C : Cases) {
    EXPECT_EQ(ExtractFilePath(C.Path), C.Folder) << C.Path;
    EXPECT_EQ(ExtractFileName(C.Path), C.Name) << C.Path;
  }
}

TEST(FileNameTest, FileExistsOnlyForFiles) {
  QTemporaryDir Dir;
  const std::string File = Dir.path().toStdString() + "/a.bmp";
  std::ofstream(File) << "x";
  EXPECT_TRUE(FileExists(File));
  EXPECT_FALSE(FileExists(Dir.path().toStdString()));
  EXPECT_FALSE(FileExists(Dir.path().toStdString() + "/b.bmp"));
  EXPECT_FALSE(FileExists(""));
}

TEST(FileNameTest, ExeDirIsTheProgramsFolder) {
  const std::string Real = ExeDir();
  ASSERT_FALSE(Real.empty());
  EXPECT_EQ(Real.back(), '/');
  EXPECT_TRUE(FileExists(Real + "test_platform"));
  SetExeDirForTesting("/tmp/velmora");
  EXPECT_EQ(ExeDir(), "/tmp/velmora/");
  // This ends the override, as the next check shows; later tests that ask for the program's folder
  // depend on it.
  SetExeDirForTesting("");
  EXPECT_EQ(ExeDir(), Real);
}

// Where the programs look for their data, in each layout they are found in.
TEST(FileNameTest, DataDirIsBesideTheProgramsOrTheConfiguredFolder) {
  QTemporaryDir Dir;
  const std::string Root = Dir.path().toStdString() + "/";
  for (const char* Folder : {"build/levels", "prefix/share/velmora/levels", "usr/games",
                             "usr/share/games/velmora/levels", "odd/games"})
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Root + Folder)));
  // Its folder had to be made first, as a stream creates no parent folders. The name alone must
  // not count: only a folder called levels marks the data.
  std::ofstream(Root + "odd/games/levels") << "not a folder";
  const std::string Debian = "../share/games/velmora";
  struct TCase {
    const char* Layout;
    std::string ProgramDir, DataFromPrograms, Want;
  } Cases[] = {
      {"build tree", "build/", "", "build/"},
      {"build tree configured for a distribution", "build/", Debian, "build/"},
      {"cmake --install prefix", "prefix/share/velmora/", "", "prefix/share/velmora/"},
      {"distribution", "usr/games/", Debian, "usr/share/games/velmora/"},
      {"distribution, trailing separator", "usr/games/", Debian + "/", "usr/share/games/velmora/"},
      {"no data anywhere, none configured", "usr/games/", "", "usr/games/"},
      {"a file named levels beside the program", "odd/games/", "../data", "odd/data/"},
  };
  // A levels folder beside the program wins even when another place is configured; otherwise the
  // configured path is resolved from the program's folder, so "usr/games/" with
  // "../share/games/velmora" gives "usr/share/games/velmora/". The last row wants "odd/data/",
  // which was not created, so the configured folder is not required to exist.
  for (const TCase& C : Cases)
    EXPECT_EQ(DataDirFor(Root + C.ProgramDir, C.DataFromPrograms), Root + C.Want) << C.Layout;

  // The build tree has its data beside the programs.
  EXPECT_EQ(DataDir(), ExeDir());
  EXPECT_TRUE(DataBesidePrograms());
}

TEST(RandomTest, SameSeedSameDraws) {
  RandSeed = 12345;
  // Each draw moves the seed on, so an extra draw would shift the expected values after it. The
  // largest int as a range needs a product wider than 32 bits.
  const int Ranges[] = {100, 100, 100, 7, 1000, 2147483647};
  const int Want[] = {38, 28, 7, 3, 633, 733578529};
  for (int I = 0; I < 6; ++I) EXPECT_EQ(Random(Ranges[I]), Want[I]) << I;

  // The seeds 0, 1 and 134775814 fit a step of times 134775813 plus 1. By that step, modulo 2^32,
  // 12345 becomes 1655067934, and scaling that to a range of 100 gives 38, the first value wanted
  // above.
  RandSeed = 0;
  Random(10);
  EXPECT_EQ(RandSeed, 1u);
  Random(10);
  EXPECT_EQ(RandSeed, 134775814u);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(RandomTest, StaysInRangeAndCoversIt) {
  // The seed is fixed, so the counts are the same on each run. An even spread would be 1000 draws
  // for each of the 7 values, and 800 leaves room for chance.
  RandSeed = 99;
  std::vector<int> Seen(7);
  for (int I = 0; I < 7000; ++I) {
    const int R = Random(7);
    // These are asserted, not just expected, because R is used as an index right after.
    ASSERT_GE(R, 0);
    ASSERT_LT(R, 7);
    ++Seen[std::size_t(R)];
  }
  for (int N : Seen) EXPECT_GT(N, 800);
  Randomize();
  EXPECT_LT(RandSeed, 86400000u);
}

TEST(SleepTest, ReplaceableSleeper) {
  std::vector<int> Calls;
  SetSleepForTesting([&](int Ms) { Calls.push_back(Ms); });
  Sleep(14);
  Sleep(0);
  // The replacement refers to the local Calls, so it must be taken out before the test returns; an
  // empty function brings the real sleep back.
  SetSleepForTesting({});
  EXPECT_EQ(Calls, (std::vector<int>{14, 0}));
  Sleep(1);  // the real one: returns
}

}  // namespace
