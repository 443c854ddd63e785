// The zoom: the window and its content grow by whole numbers, the mouse
// still steers in field pixels, and the chosen zoom is kept between runs.
#include "PlayFixture.h"
#include "Hostile.h"
#include "vmsettings.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

class ZoomTest : public PlayFixture {
 protected:
  // A screen every zoom fits (test_options has the screens some do not).
  void SetUp() override {
    PlayFixture::SetUp();
    TForm1::SetScreenAreaForTesting({4000, 3000});
  }
  void TearDown() override {
    PlayFixture::TearDown();
    TForm1::SetScreenAreaForTesting({});
  }
  // A move of the mouse to (X, Y) of the paint box's widget, as the
  // toolkit delivers it.
  void MoveMouse(int X, int Y) {
    const QPointF At(X, Y);
    QMouseEvent Move(QEvent::MouseMove, At, Window->PaintBox1->mapToGlobal(At), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Window->PaintBox1, &Move);
  }
};

TEST_F(ZoomTest, TheMouseSteersInFieldPixelsAtEveryZoom) {
  Play(KeeperOnly);
  for (int Z = 1; Z <= TForm1::MaxZoom; Z++) {
    SCOPED_TRACE(Z);
    Window->SetZoom(Z);
    EXPECT_EQ(Window->Client()->width(), ClientWidth * Z);
    EXPECT_EQ(Window->PaintBox1->geometry(),
              QRect(19 * Z, 19 * Z, FieldWidth * Z, FieldHeight * Z));
    EXPECT_EQ(Window->HudScore->font().pixelSize(), 32 * Z);
    MoveMouse(100 * Z, 0);
    // Every screen pixel of a field pixel's block is that field pixel.
    MoveMouse(262 * Z + Z - 1, 7);
    EXPECT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
  }
}

// The widest text each heads-up label shows fits it at every zoom: none is
// cut at an edge of its well.
TEST_F(ZoomTest, TheHeadsUpTextsFitTheirLabels) {
  Start();
  const std::pair<TLabel*, const char*> Widest[] = {
      {Window->Label2, "Level:"}, {Window->HudLevel, "000"},     {Window->HUDPupEffect, "G"},
      {Window->Label3, "Lives:"}, {Window->HudLives, "00"},      {Window->HUDFlips, "Flips: 00"},
      {Window->Label1, "Score:"}, {Window->HudScore, "00000000"}};
  for (int Z = 1; Z <= TForm1::MaxZoom; Z++) {
    Window->SetZoom(Z);
    for (const auto& [Label, Text] : Widest) {
      SCOPED_TRACE(std::string(Text) + " at zoom " + std::to_string(Z));
      const QFontMetrics Metrics(Label->font());
      EXPECT_LE(Metrics.horizontalAdvance(QString::fromUtf8(Text)), Label->width());
      EXPECT_LE(Metrics.height(), Label->height());
    }
  }
}

TEST_F(ZoomTest, TheFieldIsShownAsBlocksOfItsPixels) {
  Play(Cells({{0, 0, '1'}, {3, 2, '5'}, {7, 0, 'T'}}));
  // The level's name, drawn at the zoom's own size, is gone.
  EndLevelIntro();
  Window->SetZoom(2);
  const QImage Shown = Window->PaintBox1->grab().toImage();
  TBitmap& Field = Window->PaintBox1->Screen();
  ASSERT_EQ(Shown.size(), QSize(FieldWidth * 2, FieldHeight * 2));
  for (int y = 0; y < FieldHeight; y += 3)
    for (int x = 0; x < FieldWidth; x += 3)
      for (int Corner = 0; Corner < 4; Corner++)
        ASSERT_EQ(Shown.pixel(2 * x + Corner % 2, 2 * y + Corner / 2) & 0xFFFFFFu,
                  ColorToPixel(Field.Pixel(x, y)) & 0xFFFFFFu)
            << x << ", " << y;
}

// The words on the field's pictures are drawn at the size the window is
// shown, not blown up with the pictures: at 2x and 3x the paused banner's
// word has edges finer than a picture pixel, the rest of the banner is
// blocks.
TEST_F(ZoomTest, WordsAreDrawnAtTheZoomsOwnSize) {
  Play(Cells({{0, 0, '1'}}));
  Window->Pause1Click();
  ASSERT_EQ(Game.GameMode, gmPaused);
  const TRect Banner = BannerRect(*PausedImage);
  // Blocks of Z x Z screen pixels that are not of one colour, within R.
  auto FineBlocks = [](const QImage& Shown, int Z, const TRect& R) {
    int N = 0;
    for (int y = R.Top; y < R.Bottom; y++)
      for (int x = R.Left; x < R.Right; x++) {
        const QRgb First = Shown.pixel(Z * x, Z * y);
        bool Fine = false;
        for (int k = 0; k < Z * Z && !Fine; k++)
          Fine = Shown.pixel(Z * x + k % Z, Z * y + k / Z) != First;
        N += Fine;
      }
    return N;
  };
  const TRect Word = Rect(Banner.Left + 55, Banner.Top + 10, Banner.Right - 10, Banner.Bottom - 10);
  const TRect Sign = Rect(Banner.Left + 20, Banner.Top + 15, Banner.Left + 50, Banner.Top + 55);
  for (int Z = 2; Z <= 3; Z++) {
    SCOPED_TRACE("zoom " + std::to_string(Z));
    Window->SetZoom(Z);
    const QImage Shown = Window->PaintBox1->grab().toImage();
    EXPECT_GT(FineBlocks(Shown, Z, Word), 100);
    EXPECT_EQ(FineBlocks(Shown, Z, Sign), 0);
  }
}

// A settings file that is no file (here a FIFO) neither blocks the start
// nor is replaced: the zoom holds for the run, and its loss is said once.
TEST_F(ZoomTest, ASettingsFileThatIsNoFileNeitherBlocksNorIsReplaced) {
  const std::string File = Root + "config/Velmora/Velmora.ini";
  std::filesystem::create_directories(Root + "config/Velmora");
  ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
  TFifoGuard Guard(File);
  Start();
  EXPECT_EQ(Window->Zoom(), 3);
  Window->ZoomOut1->trigger();
  Window->ZoomOut1->trigger();
  EXPECT_EQ(Window->Zoom(), 1);
  EXPECT_EQ(GameSettings::SavedZoom(), 1);
  EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
  std::vector<std::string> Said;
  for (const TShownMessage& M : Messages.Shown) Said.push_back(M.Text);
  EXPECT_EQ(Said, std::vector<std::string>{"The change holds for this game, but it cannot be kept: "
                                           "the settings file " +
                                           File + " is a FIFO."});
  EXPECT_EQ(std::filesystem::status(File).type(), std::filesystem::file_type::fifo);
}

TEST_F(ZoomTest, TheChosenZoomIsKeptForTheNextRun) {
  Start();
  EXPECT_EQ(GameSettings::SavedZoom(), 0);  // none chosen yet
  Window->ZoomOut1->trigger();
  EXPECT_EQ(Window->Zoom(), 2);
  Window.reset();
  Start();
  EXPECT_EQ(Window->Zoom(), 2);
  EXPECT_TRUE(Window->Zoom2->isChecked());
  EXPECT_EQ(Window->Client()->width(), 2 * ClientWidth);
  // Stepping stops at both ends.
  for (int i = 0; i < 3; i++) Window->ZoomOut1->trigger();
  EXPECT_EQ(Window->Zoom(), 1);
  for (int i = 0; i < 3; i++) Window->ZoomIn1->trigger();
  EXPECT_EQ(Window->Zoom(), TForm1::MaxZoom);
  EXPECT_EQ(GameSettings::SavedZoom(), TForm1::MaxZoom);
}

TEST_F(ZoomTest, FullScreenShowsTheFittingZoomAndEscLeavesIt) {
  Start();
  Window->SetZoom(2);
  Window->show();
  Window->FullScreen1->trigger();
  EXPECT_TRUE(Window->FullScreen());
  EXPECT_TRUE(Window->FullScreen1->Checked());
  EXPECT_TRUE(Window->LeaveFullScreen1->isEnabled());
  // The offscreen screen is 800 x 600: the content fits at 1x, centred.
  EXPECT_EQ(Window->PaintBox1->Zoom(), 1);
  EXPECT_EQ(Window->PaintBox1->x(), (800 - ClientWidth) / 2 + 19);
  Window->LeaveFullScreen1->trigger();
  EXPECT_FALSE(Window->FullScreen());
  EXPECT_FALSE(Window->LeaveFullScreen1->isEnabled());
  EXPECT_EQ(Window->PaintBox1->Zoom(), 2);
  EXPECT_EQ(Window->PaintBox1->pos(), QPoint(38, 38));
  EXPECT_EQ(GameSettings::SavedZoom(), 2);  // what full screen shows is not kept
}

}  // namespace
