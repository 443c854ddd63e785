// Nothing drawn on the field outlives its erase: between ticks the frame
// is the field with the sprites on it, and the field is the background with
// the bricks on it.
#include "PlayFixture.h"

#include <QDir>

#include <functional>
#include <tuple>

namespace {

class RemnantTest : public PlayFixture {};

// The lines of a solid brick's cross reach one row below its cell; below
// the last row there is no cell to cover them, and a ball passing there
// would bring them onto the frame.
TEST_F(RemnantTest, ASolidBrickInTheLastRowKeepsItsCrossInItsCell) {
  Play(Cells({{0, 0, '1'}, {7, 29, 'T'}, {14, 29, 'T'}}));
  EXPECT_TRUE(FieldIsBackgroundAndBricks());
  EXPECT_TRUE(FrameIsFieldAndSprites());
}

// Paddles of odd width or not 15 pixels high are drawn at different sizes
// by the mouse and by a change of kind, but each erase covers what the
// draw before it covered.
TEST_F(RemnantTest, PaddlesOfAnySizeAreErasedWhole) {
  for (const auto& [File, W, H] : {std::tuple{"paddle1.bmp", 91, 13}, {"paddle2.bmp", 41, 17}}) {
    TBitmap P;
    P.SetSize(W, H);
    P.Canvas().Brush.Color = clRed;
    P.Canvas().FillRect(Rect(0, 0, W, H));
    P.SaveToFile(Root + "images/" + File);
  }
  Play(KeeperOnly);
  const std::function<void()> Steps[] = {
      [] { SetPaddle(pkSmall); },
      [this] { Window->PaintBox1MouseMove(100, 0); },
      [] { SetPaddle(pkNormal); },
      [this] { Window->PaintBox1MouseMove(401, 0); },
      [] { SetPaddle(pkNormal); },
      [] { SetPaddle(pkLarge); },
      [this] { Window->PaintBox1MouseMove(3, 0); },
      [] { SetPaddle(pkSmall); },
  };
  int N = 0;
  for (const auto& Step : Steps) {
    Step();
    ASSERT_TRUE(FrameIsFieldAndSprites()) << "step " << N;
    N++;
  }
}

// Seeded games of the real level set, the paddle following the ball but
// now and then letting it pass, checked after every tick; the second one ends
// in a game over.
TEST_F(RemnantTest, SeededGamesLeaveNothingBehind) {
  const QString Built = QCoreApplication::applicationDirPath() + "/levels";
  for (const QString& Name : QDir(Built).entryList(QDir::Files))
    QFile::copy(Built + "/" + Name, Dir.path() + "/levels/" + Name);
  Start();
  for (std::uint32_t Seed : {1u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(Seed));
    NewGame();
    Game.Lives = 2;  // to see the game end
    RandSeed = Seed;
    std::uint32_t Mine = Seed;
    bool Missing = false;
    for (int T = 0; T < 1000 && Game.GameMode == gmPlaying; T++) {
      const int BallX = (Ball.BallRect.Left + Ball.BallRect.Right) / 2;
      Window->PaintBox1MouseMove(Missing ? (BallX + 262) % FieldWidth : BallX, 0);
      if (!Ball.BallLaunched) Window->PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
      const bool Rising = Ball.BallDY < 0;
      Tick();
      if (Rising && Ball.BallDY > 0) {  // on its way down: one in four is let pass
        Mine = Mine * 1103515245u + 12345u;
        Missing = (Mine >> 16) % 4 == 0;
      }
      ASSERT_TRUE(FieldIsBackgroundAndBricks()) << "tick " << T << ", level " << Game.Level;
      ASSERT_TRUE(FrameIsFieldAndSprites()) << "tick " << T << ", level " << Game.Level;
    }
  }
}

}  // namespace
