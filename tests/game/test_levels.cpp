// Reading level files: the error table, the brick characters, the speed,
// the background picture and the files the level editor writes. The game
// runs on a recording view: the caption is what it told the window.
#include "GameFixture.h"
#include "Hostile.h"

#include <QDir>
#include <QImage>

#include <unistd.h>

namespace {

class LevelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartOnView();
    Game.Level = 1;
    Game.TickDelay = 77;
    BackLayer->SetSize(FieldWidth, FieldHeight);
  }
  // Loads level 1 from Text; returns the error's text, or "" when it loaded.
  std::string Load(const std::string& Text) {
    WriteLevel(1, Text);
    try {
      EXPECT_EQ(LoadLevel(), 0);
    } catch (const Exception& E) {
      return E.Message();
    }
    return "";
  }
  void SavePicture(const std::string& RelPath, int W, int H, QColor Fill, const char* Format) {
    QImage I(W, H, QImage::Format_RGB32);
    I.fill(Fill);
    ASSERT_TRUE(I.save(QString::fromStdString(Root + RelPath), Format));
  }
};

TEST_F(LevelTest, DamagedFilesRaiseTheirErrorsAfterWhatWasAlreadyDone) {
  const std::string Full = LevelText("Title", "20", {});
  const struct {
    std::string Text, Error, Title;
    int TickDelay;
  } Rows[] = {
      {"", "List index out of bounds (0)", "", 77},
      {"Two\r\nlines\r\n", "List index out of bounds (2)", "Two", 77},
      {"T\r\nx.bmp\r\nfast\r\n", "'fast' is not a valid integer value", "T", 77},
      {"T\r\nx.bmp\r\n 20\r\n", "' 20' is not a valid integer value", "T", 77},
      {Full, "", "Title", 20},
  };
  for (const auto& R : Rows) {
    Recorder->Caption = "Velmora";
    LevelTitle.clear();
    Game.TickDelay = 77;
    EXPECT_EQ(Load(R.Text), R.Error) << R.Text;
    EXPECT_EQ(LevelTitle, R.Title) << R.Text;
    // The caption names a level only once it starts.
    EXPECT_EQ(Recorder->Caption, "Velmora") << R.Text;
    EXPECT_EQ(Game.TickDelay, R.TickDelay) << R.Text;
  }
}

TEST_F(LevelTest, MissingBackdropIsAnError) {
  QFile::remove(QString::fromStdString(Root + "images/backdrop.bmp"));
  EXPECT_EQ(Load(LevelText("T", "20", {})), "Cannot open file " + ImagesDir + "backdrop.bmp");
  EXPECT_EQ(Game.TickDelay, 20);
}

// A level file is read only up to 1 MiB: one that is larger, or never ends,
// cannot be opened, and nothing of it is taken.
TEST_F(LevelTest, OversizedAndEndlessFilesCannotBeOpened) {
  const std::string File = LevelsDir + "level1.dat";
  const std::string TooLarge = ": it is larger than 1 MiB, the most a level file may hold";
  const std::string Good = LevelText("Big", "20", {std::string(15, '1')});
  const struct {
    const char* Name;
    off_t Size;  // the good level, padded with NULs to this size
    bool Endless;
    const char* Error;
    std::string Why;
  } Rows[] = {{"2 GiB", off_t(2) << 30, false, "Cannot open file ", TooLarge},
              {"1 MiB and a byte", (off_t(1) << 20) + 1, false, "Cannot open file ", TooLarge},
              {"exactly 1 MiB", off_t(1) << 20, false, "", ""},
              {"endless", 0, true, "Cannot open file ",
               ": it is a symbolic link that leads out of the levels folder, to /proc/" +
                   std::to_string(::getpid()) + "/pagemap"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    QFile::remove(QString::fromStdString(File));
    if (R.Endless) {
      ASSERT_EQ(::symlink("/proc/self/pagemap", File.c_str()), 0);
    } else {
      WriteLevel(1, Good);
      ASSERT_EQ(::truncate(File.c_str(), R.Size), 0);
    }
    Recorder->Caption = "Velmora";
    Game.TickDelay = 77;
    std::string Error;
    try {
      EXPECT_EQ(LoadLevel(), 0);
    } catch (const Exception& E) {
      Error = E.Message();
    }
    if (*R.Error) {
      EXPECT_EQ(Error, R.Error + File + R.Why);
      EXPECT_EQ(Recorder->Caption, "Velmora");
      EXPECT_EQ(Game.TickDelay, 77);
    } else {
      EXPECT_EQ(Error, "");
      EXPECT_EQ(LevelTitle, "Big");
      EXPECT_EQ(Bricks[0][0].Hits, 1);
    }
  }
  QFile::remove(QString::fromStdString(File));
}

TEST_F(LevelTest, NoFileGivesTwoAndOnlyResetsTheBall) {
  Ball.BallDX = -4;
  Ball.BallDY = 5;
  Ball.BallLaunched = true;
  Ball.BallRect = Rect(100, 100, 110, 110);
  FrameLayer->Canvas().CopyMode = SRCPAINT;
  Bricks[3][3].Hits = 1;
  Game.Level = 10;
  WriteFile("levels/level010.dat", LevelText("Zeroes", "20", {}));
  EXPECT_EQ(LoadLevel(), 2);
  EXPECT_FALSE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_EQ(Ball.BallRect, Rect(25, 468, 35, 478));
  EXPECT_EQ(FrameLayer->Canvas().CopyMode, SRCCOPY);
  EXPECT_EQ(Bricks[3][3].Hits, 1);
  WriteLevel(10, LevelText("Ten", "20", {}));
  EXPECT_EQ(LoadLevel(), 0);
  EXPECT_EQ(LevelTitle, "Ten");
}

TEST_F(LevelTest, BrickCharacters) {
  const std::string Row = "0123456789ACTNa";
  ASSERT_EQ(Load(LevelText("T", "20", {Row, " x.-"})), "");
  for (int c = 0; c < 10; c++) {
    EXPECT_EQ(Bricks[c][0].Hits, 1);
    EXPECT_EQ(Bricks[c][0].Color, BrickColor(std::uint8_t(c)));
    EXPECT_FALSE(Bricks[c][0].Solid);
  }
  EXPECT_EQ(Bricks[10][0].Hits, 1);
  EXPECT_EQ(Bricks[10][0].Color, clBlack);
  EXPECT_EQ(Bricks[11][0].Hits, 11);
  EXPECT_EQ(Bricks[12][0].Hits, 10);
  for (int c : {11, 12}) {
    EXPECT_TRUE(Bricks[c][0].Solid);
    EXPECT_EQ(Bricks[c][0].Color, 0x808000u);
  }
  for (int c : {13, 14}) EXPECT_EQ(Bricks[c][0].Hits, -1);
  for (int c = 0; c < 15; c++) EXPECT_EQ(Bricks[c][1].Hits, -1) << c;
  EXPECT_EQ(Bricks[14][29].Bounds, Rect(490, 435, 525, 450));
  EXPECT_EQ(Bricks[0][0].Bounds, Rect(0, 0, 35, 15));

  // A solid cell that the next level leaves empty is empty.
  ASSERT_EQ(Load(LevelText("T", "20", {})), "");
  EXPECT_EQ(Bricks[11][0].Hits, -1);
  EXPECT_FALSE(Bricks[11][0].Solid);
}

TEST(BrickColorTest, Table) {
  const TColor Expected[] = {0x1192FF, 0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0xC0C0C0,
                             0x800080, 0x800000, 0xFF00FF, 0x008000, 0x000000};
  for (int i = 0; i <= 10; i++) EXPECT_EQ(BrickColor(std::uint8_t(i)), Expected[i]);
  EXPECT_EQ(BrickColor(11), 0x1192FFu);
  EXPECT_EQ(BrickColor(255), 0x1192FFu);
}

TEST_F(LevelTest, SpeedBelowOneMeansFourteen) {
  for (const auto& [Line, Delay] : std::vector<std::pair<std::string, int>>{
           {"0", 14}, {"-16", 14}, {"-1", 14}, {"1", 1}, {"16", 16}, {"+9", 9}}) {
    ASSERT_EQ(Load(LevelText("T", Line, {})), "");
    EXPECT_EQ(Game.TickDelay, Delay) << Line;
  }
}

// The editor writes 26 lines, and its rows may be cut short: the rest of the
// field is empty.
TEST_F(LevelTest, ShortFilesAndShortRowsLoadWithEmptyCells) {
  std::string Editor = "Painted\r\ndefback.jpg\r\n-16\r\n";
  for (int r = 0; r < 23; r++) Editor += std::string(15, r == 22 ? '3' : 'N') + "\r\n";
  Bricks[0][25].Hits = 1;
  ASSERT_EQ(Load(Editor), "");
  EXPECT_EQ(Game.TickDelay, 14);
  EXPECT_EQ(Bricks[7][22].Hits, 1);
  EXPECT_EQ(Bricks[0][25].Hits, -1);
  EXPECT_EQ(Bricks[14][29].Bounds, Rect(490, 435, 525, 450));

  ASSERT_EQ(Load("Three\r\nx\r\n5"), "");
  EXPECT_EQ(Bricks[0][0].Hits, -1);

  ASSERT_EQ(Load(LevelText("Short", "20", {"11", ""})), "");
  EXPECT_EQ(Bricks[1][0].Hits, 1);
  EXPECT_EQ(Bricks[2][0].Hits, -1);
  EXPECT_EQ(Bricks[0][1].Hits, -1);
}

// However long the title, the caption takes its first 200 characters and
// never cuts one in two; the title itself is kept whole.
TEST(CaptionTitleTest, KeepsTheFirst200Characters) {
  auto Times = [](const std::string& Piece, int N) {
    std::string S;
    for (int i = 0; i < N; i++) S += Piece;
    return S;
  };
  const std::string E = "\xC3\xA9";             // one character in two bytes
  const std::string Clef = "\xF0\x9D\x84\x9E";  // one character in four
  const struct {
    std::string Title, Caption;
  } Rows[] = {
      {"", ""},
      {Times("a", 200), Times("a", 200)},
      {Times("a", 201), Times("a", 200)},
      {Times(E, 150), Times(E, 150)},
      {Times(E, 300), Times(E, 200)},
      {"x" + Times(Clef, 250), "x" + Times(Clef, 199)},
      // Not UTF-8 (a lone byte over 127): a character is a byte.
      {Times("\xE9", 300), Times("\xE9", 200)},
      {Times(E, 150) + "\xFF", Times(E, 100)},
  };
  for (const auto& R : Rows)
    EXPECT_EQ(CaptionTitle(R.Title), R.Caption) << R.Title.size() << " bytes";
}

TEST_F(LevelTest, ALongTitleIsShortenedOnlyInTheCaption) {
  const std::string Title = std::string(200, 'T') + std::string(100000, 'x');
  ASSERT_EQ(Load(LevelText(Title, "20", {})), "");
  EXPECT_EQ(LevelTitle, Title);
  ShowLevelStart();
  EXPECT_EQ(Recorder->Caption, "Velmora - " + std::string(200, 'T'));
}

TEST(LevelNameTest, OnlyPlainFileNamesAreLookedUp) {
  for (const char* Name : {"back.bmp", "sky.jpg", "a b.bmp", "defback.jpg"})
    EXPECT_TRUE(IsPlainFileName(Name)) << Name;
  for (const char* Name : {"", ".", "..", "../images/logo.bmp", "/etc/passwd", "sub/x.bmp",
                           "C:x.bmp", "..\\x.bmp", "x\\y.bmp"})
    EXPECT_FALSE(IsPlainFileName(Name)) << Name;
}

TEST_F(LevelTest, BackgroundPictures) {
  const TColor Backdrop = [] {
    TBitmap B;
    B.LoadFromFile(ImagesDir + "backdrop.bmp");
    return B.Pixel(200, 450);
  }();
  const TColor BackdropTop = [] {
    TBitmap B;
    B.LoadFromFile(ImagesDir + "backdrop.bmp");
    return B.Pixel(200, 100);
  }();
  const int W = FieldWidth, H = FieldHeight, EditorH = LevelFile::EditorPictureHeight;
  SavePicture("levels/full.bmp", W, H, QColor(10, 20, 30), "BMP");
  SavePicture("levels/full.jpg", W, H, QColor(200, 40, 40), "JPG");
  SavePicture("levels/editor.jpg", W, EditorH, QColor(40, 200, 40), "JPG");
  SavePicture("levels/small.bmp", 100, 100, QColor(1, 2, 3), "BMP");
  SavePicture("images/outside.bmp", W, H, QColor(9, 9, 9), "BMP");
  WriteFile("levels/broken.jpg", "\xFF\xD8\xFF\xE0 not really a picture");
  WriteFile("levels/text.bmp", "BM but not a picture at all");
  // Hostile files: headers claiming 60000 x 60000 and 5600 x 5600 pixels, a
  // full-field picture padded past 16 MiB, and a file that never ends.
  WriteFile("levels/huge.jpg", HostileFile("huge-progressive.jpg"));
  WriteFile("levels/huge.bmp", HostileFile("huge-rle.bmp"));
  SavePicture("levels/big.bmp", W, H, QColor(10, 20, 30), "BMP");
  ASSERT_EQ(::truncate((LevelsDir + "big.bmp").c_str(), (off_t(16) << 20) + 1), 0);
  ASSERT_EQ(::symlink("/proc/self/pagemap", (LevelsDir + "endless.bmp").c_str()), 0);
  // Links: within the folder a picture is shown, out of it never.
  ASSERT_EQ(::symlink("full.bmp", (LevelsDir + "linked-in.bmp").c_str()), 0);
  ASSERT_EQ(
      ::symlink((Root + "images/outside.bmp").c_str(), (LevelsDir + "linked-out.bmp").c_str()), 0);

  struct Row {
    std::string Line2;
    TColor Top, Bottom;  // pixels at (200, 100) and (200, 450)
  };
  const auto Near = [](TColor A, TColor B) {
    return std::abs(GetRValue(A) - GetRValue(B)) < 12 &&
           std::abs(GetGValue(A) - GetGValue(B)) < 12 && std::abs(GetBValue(A) - GetBValue(B)) < 12;
  };
  const Row Rows[] = {
      {"full.bmp", RGB(10, 20, 30), RGB(10, 20, 30)},
      {"full.jpg", RGB(200, 40, 40), RGB(200, 40, 40)},
      {"editor.jpg", RGB(40, 200, 40), Backdrop},
      {"small.bmp", BackdropTop, Backdrop},
      {"broken.jpg", BackdropTop, Backdrop},
      {"text.bmp", BackdropTop, Backdrop},
      {"huge.jpg", BackdropTop, Backdrop},
      {"huge.bmp", BackdropTop, Backdrop},
      {"big.bmp", BackdropTop, Backdrop},
      {"endless.bmp", BackdropTop, Backdrop},
      {"missing.bmp", BackdropTop, Backdrop},
      {"", BackdropTop, Backdrop},
      {"../images/outside.bmp", BackdropTop, Backdrop},
      {"linked-in.bmp", RGB(10, 20, 30), RGB(10, 20, 30)},
      {"linked-out.bmp", BackdropTop, Backdrop},
      {Root + "images/outside.bmp", BackdropTop, Backdrop},
  };
  for (const Row& R : Rows) {
    ASSERT_EQ(Load(LevelText("T", "20", {}, R.Line2)), "") << R.Line2;
    EXPECT_EQ(BackLayer->Width(), 525);
    EXPECT_EQ(BackLayer->Height(), 495);
    EXPECT_TRUE(Near(BackLayer->Pixel(200, 100), R.Top)) << R.Line2;
    EXPECT_TRUE(Near(BackLayer->Pixel(200, 450), R.Bottom)) << R.Line2;
  }
}

// A level file whose link leads out of the levels folder is not read (a
// level set handed around must not make the game read the machine's
// files); a link to another file of the folder is.
TEST_F(LevelTest, ALevelLinkMayNotLeadOutOfTheFolder) {
  QDir().mkpath(QString::fromStdString(Root + "outside"));
  WriteFile("outside/level.dat", LevelText("Outside", "20", {"111"}));
  WriteFile("levels/real.dat", LevelText("Inside", "20", {"111"}));
  ASSERT_EQ(::symlink("../outside/level.dat", (LevelsDir + "level1.dat").c_str()), 0);
  ASSERT_EQ(::symlink("real.dat", (LevelsDir + "level2.dat").c_str()), 0);
  LevelTitle.clear();
  try {
    LoadLevel();
    ADD_FAILURE() << "read a level outside the folder";
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "Cannot open file " + LevelsDir +
                               "level1.dat: it is a symbolic link that leads out of the levels "
                               "folder, to " +
                               Root + "outside/level.dat");
  }
  EXPECT_EQ(LevelTitle, "");
  Game.Level = 2;
  EXPECT_EQ(LoadLevel(), 0);
  EXPECT_EQ(LevelTitle, "Inside");
}

// Level files of random bytes (line ends, NULs, digits and letters mixed in)
// either load or raise a platform error; nothing else happens.
TEST_F(LevelTest, RandomFilesLoadOrRaiseAndPlayOn) {
  std::uint32_t Seed = 2024;
  const auto Next = [&Seed](int Range) {
    Seed = Seed * 1664525u + 1013904223u;
    return int((std::uint64_t(Seed) * std::uint32_t(Range)) >> 32);
  };
  const std::string Alphabet = "0123456789ACTN -+x\r\n\r\n\r\n";
  int Loaded = 0;
  for (int n = 0; n < 150; n++) {
    std::string Text;
    const int Length = Next(700);
    for (int i = 0; i < Length; i++)
      Text += Next(50) == 0 ? char(Next(256)) : Alphabet[std::size_t(Next(int(Alphabet.size())))];
    if (n % 3 == 0) Text = "T\r\nx\r\n5\r\n" + Text;
    WriteLevel(1, Text);
    Game.Level = 1;
    try {
      ASSERT_EQ(LoadLevel(), 0);
    } catch (const Exception&) {
      continue;
    }
    Loaded++;
    Game.GameMode = gmPlaying;
    Ball.BallLaunched = true;
    RebuildField();
    for (int t = 0; t < 20 && Game.GameMode == gmPlaying; t++) Tick();
    Game.GameMode = gmIdle;
  }
  EXPECT_GT(Loaded, 20);
}

}  // namespace
