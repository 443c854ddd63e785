// Start-up pictures, sprite masks, brick painting and the paint handlers.
#include "GameFixture.h"
#include "Hostile.h"
#include "vmwords.h"

#include <sys/stat.h>

namespace {

class RenderTest : public GameFixture {};

// Pictures decoded ahead are those start-up would have loaded itself.
TEST_F(RenderTest, PicturesDecodedAheadAreThoseLoadedAtStartUp) {
  auto Snapshot = [] {
    std::vector<std::vector<TColor>> All;
    std::vector<TBitmap*> Pictures = {LogoImage.get(),     PausedImage.get(), GameOverImage.get(),
                                      HudImage.get(),      BallSprite.get(),  BallMask.get(),
                                      CapsuleSprite.get(), CapsuleMask.get()};
    for (TPaddle& P : Paddles) Pictures.insert(Pictures.end(), {P.Sprite.get(), P.Mask.get()});
    for (TBitmap* B : Pictures) {
      std::vector<TColor> Pixels{TColor(B->Width()), TColor(B->Height()), TColor(B->PixelFormat())};
      for (int y = 0; y < B->Height(); y++)
        for (int x = 0; x < B->Width(); x++) Pixels.push_back(B->Pixel(x, y));
      All.push_back(std::move(Pixels));
    }
    return All;
  };
  Start();
  const auto Loaded = Snapshot();
  Window.reset();
  PrefetchPictures();
  Start();
  EXPECT_TRUE(Messages.Shown.empty());
  EXPECT_TRUE(HudReady);
  EXPECT_EQ(Snapshot(), Loaded);
}

// A ball picture whose first row holds the key colour, its near misses and
// black; everything else the key colour.
TEST_F(RenderTest, MasksFollowTheExactKeyColour) {
  TBitmap Ball;
  Ball.SetSize(10, 10);
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 10; x++) Ball.SetPixel(x, y, KeyColor);
  const TColor Row[] = {KeyColor, 0x008081, 0x008180, 0x018080, clBlack, 0x00FF00};
  for (int x = 0; x < 6; x++) Ball.SetPixel(x, 0, Row[x]);
  Ball.SaveToFile(Root + "images/ball.bmp");
  Start();
  EXPECT_EQ(BallSprite->Pixel(0, 0), clBlack);
  EXPECT_EQ(BallMask->Pixel(0, 0), clWhite);
  for (int x = 1; x < 6; x++) {
    EXPECT_EQ(BallSprite->Pixel(x, 0), Row[x]) << x;
    EXPECT_EQ(BallMask->Pixel(x, 0), clBlack) << x;
  }
  // Every mask pixel is pure black or white.
  for (TPaddle& P : Paddles)
    for (int y = 0; y < P.Mask->Height(); y++)
      for (int x = 0; x < P.Mask->Width(); x++) {
        const TColor M = P.Mask->Pixel(x, y);
        ASSERT_TRUE(M == clBlack || M == clWhite);
        ASSERT_EQ(P.Sprite->Pixel(x, y) == clBlack || M == clBlack, true);
      }
  EXPECT_EQ(Paddles[pkNormal].Width, 60);
  EXPECT_EQ(Paddles[pkLarge].Width, 90);
  EXPECT_EQ(Paddles[pkSmall].Width, 40);
  EXPECT_EQ(Paddles[pkGlue].Width, 60);
}

TEST_F(RenderTest, AWiderPaddlePictureMakesAWiderPaddle) {
  TBitmap P;
  P.SetSize(120, 15);
  P.Canvas().Brush.Color = clRed;
  P.Canvas().FillRect(Rect(0, 0, 120, 15));
  P.SaveToFile(Root + "images/paddle0.bmp");
  Start();
  EXPECT_EQ(Paddles[pkNormal].Width, 120);
  EXPECT_EQ(Paddles[pkNormal].Bounds, Rect(0, 478, 120, 493));
  EXPECT_EQ(Ball.BallRect, Rect(55, 468, 65, 478));
}

TEST_F(RenderTest, AMissingLogoIsReportedAndStartUpStops) {
  QFile::remove(QString::fromStdString(Root + "images/logo.bmp"));
  Start();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Kind, TMsgKind::mkError);
  EXPECT_EQ(Messages.Shown[0].Text, "Cannot open file " + Root + "images/logo.bmp.");
  EXPECT_FALSE(HudReady);
  EXPECT_EQ(FieldRect, TRect{});
  // The half-prepared game does not fall over when used.
  Window->PaintBox1->Repaint();
  Window->New1Click();
}

// No start-up picture may be larger than the window (792 x 515); one that
// is, or a FIFO, is reported as a damaged or unopenable picture, without
// decoding its pixels or waiting on the FIFO.
TEST_F(RenderTest, PicturesLargerThanTheWindowOrNotFilesAreRefused) {
  const struct {
    const char* Name;
    int Width, Height;  // 0: the hostile 5600 x 5600 header; -1: a FIFO
  } Rows[] = {{"logo.bmp", ClientWidth + 1, 10},
              {"hud.bmp", ClientWidth, ClientHeight + 1},
              {"ball.bmp", 0, 0},
              {"pup1.bmp", -1, -1},
              {"hud.bmp", ClientWidth, ClientHeight}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(std::string(R.Name) + " " + std::to_string(R.Width));
    TearDown();
    SetUp();
    Messages.Shown.clear();
    const std::string Path = Root + "images/" + R.Name;
    QFile::remove(QString::fromStdString(Path));
    if (R.Width > 0) {
      TBitmap B;
      B.SetSize(R.Width, R.Height);
      B.SaveToFile(Path);
    } else if (R.Width == 0) {
      WriteFile(std::string("images/") + R.Name, HostileFile("huge-rle.bmp"));
    } else {
      ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0);
    }
    TFifoGuard Guard(Path);
    Start();
    EXPECT_FALSE(Guard.Fired()) << "waited on the FIFO";
    if (R.Width == ClientWidth && R.Height == ClientHeight) {
      EXPECT_TRUE(Messages.Shown.empty());
      EXPECT_EQ(HudImage->Width(), ClientWidth);
      continue;
    }
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text,
              R.Width < 0 ? "Cannot open file " + Path + "." : "Bitmap image is not valid.");
    EXPECT_EQ(FieldRect, TRect{});
  }
}

TEST_F(RenderTest, BricksAreBevelledAndSolidOnesCrossed) {
  WriteLevel(1, LevelText("Bricks", "20", {"1TC", "N3"}));
  Start();
  Window->New1Click();
  // A breakable brick at (0, 0): white top and left, black right and bottom.
  for (TBitmap* Layer : {FieldLayer.get(), FrameLayer.get(), &Window->PaintBox1->Screen()}) {
    EXPECT_EQ(Layer->Pixel(34, 0), clWhite);   // top right
    EXPECT_EQ(Layer->Pixel(34, 14), clBlack);  // bottom right
    EXPECT_EQ(Layer->Pixel(0, 14), clWhite);   // bottom left
    EXPECT_EQ(Layer->Pixel(34, 5), clBlack);   // right column
    EXPECT_EQ(Layer->Pixel(10, 14), clBlack);  // bottom row
    EXPECT_EQ(Layer->Pixel(10, 7), clRed);     // inside
  }
  // The solid bricks carry a white cross through their middle; the "T" at
  // (1, 0) has a black diagonal over it, the "C" at (2, 0) none.
  EXPECT_EQ(FieldLayer->Pixel(35 + 17, 7), clBlack);
  EXPECT_EQ(FieldLayer->Pixel(35 + 3, 7), 0x808000u);
  EXPECT_EQ(FieldLayer->Pixel(70 + 17, 7), clWhite);
  EXPECT_EQ(FieldLayer->Pixel(70 + 3, 7), 0x808000u);
  // The empty cell at (0, 1) shows the background on all three pictures.
  for (TBitmap* Layer : {FieldLayer.get(), FrameLayer.get(), &Window->PaintBox1->Screen()})
    EXPECT_EQ(Layer->Pixel(10, 20), BackLayer->Pixel(10, 20));

  // A hit clears the cell back to the background.
  Bricks[1][1].Hits = -1;
  DrawBrick(1, 1);
  EXPECT_EQ(ScreenPixel(50, 20), BackLayer->Pixel(50, 20));
}

TEST_F(RenderTest, SpritesShowTheFieldThroughTheirKeyPixels) {
  WriteLevel(1, LevelText("Sprites", "20", {}));
  Start();
  Window->New1Click();
  const TRect B = Ball.BallRect;
  // The ball picture's corner is transparent, its middle is not.
  EXPECT_EQ(ScreenPixel(B.Left, B.Top), FieldLayer->Pixel(B.Left, B.Top));
  EXPECT_EQ(ScreenPixel(B.Left + 5, B.Top + 5), BallSprite->Pixel(5, 5));
  EXPECT_EQ(FrameLayer->Canvas().CopyMode, SRCPAINT);
  EraseBall();
  EXPECT_EQ(FrameLayer->Canvas().CopyMode, SRCCOPY);
  EXPECT_EQ(ScreenPixel(B.Left + 5, B.Top + 5), FieldLayer->Pixel(B.Left + 5, B.Top + 5));
  // A rectangle of another size than the picture gets the picture scaled.
  Ball.BallRect = Rect(200, 200, 220, 220);
  DrawBall();
  EXPECT_EQ(ScreenPixel(210, 210), BallSprite->Pixel(5, 5));
  EXPECT_EQ(ScreenPixel(200, 200), FieldLayer->Pixel(200, 200));
}

TEST_F(RenderTest, PaintShowsWhatTheStateCallsFor) {
  WriteLevel(1, LevelText("Paint", "20", {std::string(15, '2')}));
  Start();
  TPaintBox& Box = *Window->PaintBox1;
  Window->New1Click();
  // Something on the frame that a repaint must bring back.
  Box.Canvas().Brush.Color = clLime;
  Box.Canvas().FillRect(Rect(0, 0, FieldWidth, FieldHeight));
  Box.Repaint();
  EXPECT_EQ(ScreenPixel(17, 7), BrickColor(2));

  Window->Pause1Click();
  const int Left = 262 - PausedImage->Width() / 2;
  EXPECT_EQ(ScreenPixel(Left, 165), PausedImage->Pixel(0, 0));
  EXPECT_EQ(ScreenPixel(Left - 1, 165), FrameLayer->Pixel(Left - 1, 165));

  Game.GameMode = gmGameOver;
  Box.Repaint();
  const int GLeft = 262 - GameOverImage->Width() / 2;
  // The plate with its words, as the game draws them on it (smoothed edges
  // may round a shade apart on another picture).
  TBitmap Plate;
  Plate.Assign(GameOverImage->AsQImage());
  DrawGameOverWord(Plate.Canvas(), TPoint{0, 0});
  bool SawKey = false, SawBanner = false;
  for (int y = 0; y < GameOverImage->Height(); y++)
    for (int x = 0; x < GameOverImage->Width(); x++) {
      const TColor Shown = ScreenPixel(GLeft + x, 165 + y);
      if (GameOverImage->Pixel(x, y) == KeyColor) {
        SawKey = true;
        ASSERT_EQ(Shown, FrameLayer->Pixel(GLeft + x, 165 + y));
      } else {
        SawBanner = true;
        for (int Shift : {0, 8, 16})
          ASSERT_NEAR(int(Shown >> Shift & 0xFF), int(Plate.Pixel(x, y) >> Shift & 0xFF), 2)
              << x << ", " << y;
      }
    }
  EXPECT_TRUE(SawKey && SawBanner);
}

// Whichever picture is missing or damaged, start-up reports it once and the
// half-prepared game can still be used without falling over; the same when
// the pictures were being decoded ahead.
TEST_F(RenderTest, EveryBrokenPictureIsReportedAndNothingFallsOver) {
  const char* Names[] = {"logo.bmp", "paused.bmp",  "GameOver.bmp", "hud.bmp",
                         "ball.bmp", "paddle0.bmp", "paddle3.bmp",  "pup1.bmp"};
  for (const char* Name : Names)
    for (bool Damaged : {false, true})
      for (bool Ahead : {false, true}) {
        SCOPED_TRACE(std::string(Name) + (Damaged ? " damaged" : " missing") +
                     (Ahead ? ", decoded ahead" : ""));
        TearDown();
        SetUp();
        Messages.Shown.clear();
        WriteLevel(1, LevelText("Half", "1", {std::string(15, '1')}));
        const std::string Path = Root + "images/" + Name;
        QFile::remove(QString::fromStdString(Path));
        if (Damaged) WriteFile(std::string("images/") + Name, "BM this is not a picture");
        if (Ahead) PrefetchPictures();
        Start();
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text,
                  Damaged ? "Bitmap image is not valid." : "Cannot open file " + Path + ".");
        Window->New1Click();
        Window->PaintBox1MouseMove(300, 0);
        Window->PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
        Window->CollectA1Click();
        for (int i = 0; i < 200 && Game.GameMode == gmPlaying; i++) Tick();
        Window->Pause1Click();
        Window->PaintBox1->Repaint();
      }
}

}  // namespace
