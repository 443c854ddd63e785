// The tick: the ball against the walls, the paddle and the bricks, levels
// and lives; and the mouse that steers the paddle.
#include "PlayFixture.h"

#include <QImage>

#include <cfenv>
#include <climits>
#include <functional>

namespace {

// Drives the game one tick at a time and checks the state that is left. A typical test starts a
// level with Play, puts the ball in flight with FlyTo or calls the window's mouse handlers, runs
// Tick, and compares Ball, Game, Paddles and Bricks with worked-out values. The game and the tests
// share that state, so order matters: Play first, then the test's own changes, then Tick.
// MouseTest is the same fixture under another name.
class TickTest : public PlayFixture {
 protected:
  // The ball standing on the current paddle, centred.
  static TRect RestingBall() {
    // Reads the paddle kind at the moment of the call, so call it after the tick or paddle change
    // under test. With a paddle at (232, 478, 292, 493) it gives (257, 468, 267, 478).
    const TPaddle& P = Paddles[Game.PaddleKind];
    const int L = P.Bounds.Left + P.Width / 2 - 5;
    return Rect(L, P.Bounds.Top - 10, L + 10, P.Bounds.Top);
  }
};

// --- The paddle ---

struct TDeflection {
  // Offset is the ball's centre minus the paddle's, negative on the left half; DX is the
  // horizontal speed the hit must give.
  int Offset, DX;
};

class TickDeflection : public TickTest, public testing::WithParamInterface<TDeflection> {};

// At top 470 the ball's bottom is 480, two pixels below the paddle's top of 478, which counts as a
// hit. The tick turns the ball but leaves it where it touched, so Left is expected unchanged.
TEST_P(TickDeflection, APaddleHitSendsTheBallUpWithTheDeflection) {
  Play(KeeperOnly);
  const TDeflection& D = GetParam();
  // The ball's centre is Left + 5; the paddle's is 262.
  FlyTo(262 + D.Offset - 5, 470, 5, 5);
  Tick();
  EXPECT_EQ(Ball.BallDX, D.DX);
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_TRUE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallRect.Left, 262 + D.Offset - 5);
}

// The steps are uneven: 1 gives 2, 2 gives 4, 3 to 7 give 5, and from 8 outwards the speed stays
// at 6. The negative offsets check that the left half mirrors the right.
INSTANTIATE_TEST_SUITE_P(TickOffsets, TickDeflection,
                         testing::Values(TDeflection{1, 2}, TDeflection{-1, -2}, TDeflection{2, 4},
                                         TDeflection{-2, -4}, TDeflection{3, 5},
                                         TDeflection{-3, -5}, TDeflection{5, 5}, TDeflection{7, 5},
                                         TDeflection{-7, -5}, TDeflection{8, 6},
                                         TDeflection{-8, -6}, TDeflection{20, 6},
                                         TDeflection{-20, -6}));

// The deflection is computed in whole numbers: the same under every
// rounding mode the process may be left in (the audio library may change
// it), the halfway value going to the even neighbour, and no overflow at
// the ends of the range.
TEST(PaddleDeflectionTest, SameUnderEveryRoundingMode) {
  // INT32_MIN has no positive counterpart in an int, so taking its absolute value or negating it
  // first would overflow.
  const TDeflection Rows[] = {
      {1, 2},  {2, 4},    {3, 5},         {7, 5},   {8, 6},   {-8, -6}, {9, 6},    {-9, -6},
      {20, 6}, {1000, 6}, {INT32_MAX, 6}, {-1, -2}, {-3, -5}, {-7, -5}, {-20, -6}, {INT32_MIN, -6}};
  for (int Mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    // A nonzero result means the mode was not set; the rows would then be checked under the wrong
    // mode, so the test stops here.
    ASSERT_EQ(std::fesetround(Mode), 0);
    for (const TDeflection& D : Rows)
      EXPECT_EQ(PaddleDeflection(D.Offset), D.DX) << "offset " << D.Offset << ", mode " << Mode;
  }
  // The rounding mode outlives the test, and the loop ends in FE_TOWARDZERO; without this line
  // later tests in the process would run under it.
  std::fesetround(FE_TONEAREST);
}

// An offset of 0 is a case of its own: BallDY turns but BallDX stays as it was, and even the glue
// paddle lets the ball go on.
TEST_F(TickTest, DeadCentreKeepsBallDXAndTheGlueDoesNotHold) {
  Play(KeeperOnly);
  Game.ActiveEffect = puGlue;
  SetPaddle(pkGlue);
  // The numbers below rely on the glue paddle having its centre at 262: the ball's 257 + 5 then
  // gives an offset of exactly 0.
  ASSERT_EQ(Paddles[pkGlue].Bounds, MiddlePaddle);
  FlyTo(257, 470, 5, 5);
  // Drops the sounds recorded so far, so that the check below sees those of the tick alone.
  Sounds.Calls.clear();
  Tick();
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_TRUE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallRect, Rect(257, 470, 267, 480));
  EXPECT_TRUE(Sounds.Played().empty());  // silently
}

// The ball's centre is 254, so the offset is -8 and the deflection -6. A caught ball is moved to
// the paddle's middle but keeps the deflection of the spot it hit, ready for the next launch.
TEST_F(TickTest, GlueCatchesTheBallCentredWithTheDeflection) {
  Play(KeeperOnly);
  Game.ActiveEffect = puGlue;
  SetPaddle(pkGlue);
  FlyTo(262 - 8 - 5, 472, -5, 5);
  Tick();
  EXPECT_FALSE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallRect, RestingBall());
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_EQ(Ball.BallDX, -6);
}

// A change of paddle keeps the left edge at 232, so another width shifts the centre while the
// resting ball stays at 257. The next tick then treats that ball as an off-centre hit: it sets
// BallDX but neither moves nor launches the ball.
TEST_F(TickTest, AfterSetPaddleTheOffCentreRestingBallTakesADeflection) {
  Play(KeeperOnly);
  const TRect Resting = Ball.BallRect;
  SetPaddle(pkLarge);
  EXPECT_EQ(Game.PaddleKind, pkLarge);
  EXPECT_EQ(Paddles[pkLarge].Bounds, Rect(232, 478, 232 + Paddles[pkLarge].Width, 493));
  EXPECT_EQ(Ball.BallRect, Resting);
  SetPaddle(pkSmall);
  EXPECT_EQ(Paddles[pkSmall].Bounds, Rect(232, 478, 232 + Paddles[pkSmall].Width, 493));
  EXPECT_EQ(Ball.BallRect, Resting);

  SetPaddle(pkLarge);
  Tick();
  const int Offset = 262 - (232 + 232 + Paddles[pkLarge].Width) / 2;
  // An offset of 0 would leave BallDX alone and make the next check meaningless.
  ASSERT_NE(Offset, 0);
  EXPECT_EQ(Ball.BallDX, PaddleDeflection(Offset));
  EXPECT_EQ(Ball.BallRect, Resting);
  EXPECT_FALSE(Ball.BallLaunched);
}

// --- Walls ---

TEST_F(TickTest, EachWallTurnsOnlyABallMovingTowardsIt) {
  Play(KeeperOnly);
  const struct {
    const char* Name;
    int Left, Top, DX, DY, ExpDX, ExpDY;
  } Rows[] = {
      {"right wall", 515, 300, 5, -5, -5, -5},
      {"beyond the right wall", 518, 300, 4, 5, -4, 5},
      {"at the right wall going left", 516, 300, -4, -5, -4, -5},
      {"short of the right wall", 514, 300, 5, -5, 5, -5},
      {"left wall", 0, 300, -5, 5, 5, 5},
      {"beyond the left wall", -3, 300, -6, 5, 6, 5},
      {"at the left wall going right", 0, 300, 5, 5, 5, 5},
      {"short of the left wall", 1, 300, -5, 5, -5, 5},
      {"ceiling", 300, 0, 5, -5, 5, 5},
      {"beyond the ceiling", 300, -4, -2, -5, -2, 5},
      {"at the ceiling going down", 300, 0, 5, 5, 5, 5},
      {"short of the ceiling", 300, 1, 5, -5, 5, -5},
      {"top-right corner", 515, 0, 5, -5, -5, 5},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    FlyTo(R.Left, R.Top, R.DX, R.DY);
    Tick();
    EXPECT_EQ(Ball.BallDX, R.ExpDX);
    EXPECT_EQ(Ball.BallDY, R.ExpDY);
    // Left matches the value given to FlyTo even when nothing is hit, so a row names the place the
    // ball has reached after the tick's move, where its collisions are judged.
    EXPECT_EQ(Ball.BallRect.Left, R.Left);
  }
}

// --- Bricks ---

TEST_F(TickTest, BrickEdgesCountWithinAFivePixelMargin) {
  // The brick at column 7, row 10 covers (245, 150, 280, 165).
  Play(Cells({{7, 10, '3'}}));
  // The margin is measured from the ball's facing edge: 280 + 5 = 285 hits and 286 misses; coming
  // from the left, 230 + 10 = 240 hits and 239 misses. It needs an overlap on the other axis, so
  // the last row, within 5 pixels both ways but overlapping in neither, misses. A side sets the
  // direction away from the brick instead of reversing it, so a ball already leaving keeps its
  // course.
  const struct {
    const char* Name;
    int Left, Top, DX, DY;
    bool Hit;
    int ExpDX, ExpDY;
  } Rows[] = {
      {"from the right, left edge 5 px away", 285, 152, -5, -5, true, 5, -5},
      {"from the right, 6 px away", 286, 152, -5, -5, false, -5, -5},
      {"left edge in the span, already going right", 285, 152, 5, 5, true, 5, 5},
      {"from the left, right edge 5 px away", 230, 152, 5, 5, true, -5, 5},
      {"from the left, 6 px away", 229, 152, 5, 5, false, 5, 5},
      {"from below, top 5 px under the brick", 250, 170, 5, -5, true, 5, 5},
      {"from below, 6 px under", 250, 171, 5, -5, false, 5, -5},
      {"top in the span, already going down", 250, 170, 5, 5, true, 5, 5},
      {"from above, bottom 5 px over the brick", 250, 135, -5, 5, true, -5, -5},
      {"from above, 6 px over", 250, 134, -5, 5, false, -5, 5},
      {"inside the rows, left edge in the span", 250, 155, -5, 5, true, 5, 5},
      {"below and beside the corner", 230, 170, 5, -5, false, 5, -5},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The rows share one level. A hit leaves the brick at -1 with none other to break, and the
    // next tick would end the level, so the brick must be restored before each Tick.
    Bricks[7][10].Hits = 1;
    Game.Score = 0;
    Capsule.Active = false;
    FlyTo(R.Left, R.Top, R.DX, R.DY);
    Tick();
    EXPECT_EQ(Bricks[7][10].Hits, R.Hit ? -1 : 1);
    EXPECT_EQ(Game.Score, R.Hit ? 10 : 0);
    EXPECT_EQ(Ball.BallDX, R.ExpDX);
    EXPECT_EQ(Ball.BallDY, R.ExpDY);
    EXPECT_EQ(Game.Level, 1);
  }
}

// The ball spans 275 to 285 and the bricks meet at 280, so it touches both. Each scores 10, and
// BallDY ends at 5: reversing it once per brick would have cancelled out to -5.
TEST_F(TickTest, TwoBricksInOneTickBothScore) {
  Play(Cells({{7, 10, '1'}, {8, 10, '2'}, {0, 0, '1'}}));
  FlyTo(275, 170, 5, -5);  // below the joint of the two bricks
  Tick();
  EXPECT_EQ(Bricks[7][10].Hits, -1);
  EXPECT_EQ(Bricks[8][10].Hits, -1);
  EXPECT_EQ(Game.Score, 20);
  EXPECT_EQ(Ball.BallDY, 5);
  EXPECT_EQ(Window->HudScore->Caption(), "00000020");
}

TEST_F(TickTest, SolidBricksDeflectButTakeNoDamage) {
  // The ordinary brick at (0, 0) is needed: with solid bricks alone the first tick would end the
  // level.
  Play(Cells({{7, 10, 'C'}, {8, 10, 'T'}, {0, 0, '1'}}));
  std::vector<TColor> Before;
  // Row 157 runs through both bricks, which cover x from 245 to 314, so any redrawing across them
  // would show.
  for (int x = 245; x < 315; x++) Before.push_back(FieldLayer->Pixel(x, 157));
  RandSeed = 7;
  FlyTo(275, 170, 5, -5);
  Sounds.Calls.clear();
  Tick();
  EXPECT_EQ(Sounds.Played(), (std::vector<std::string>{"bcollide.wav", "bcollide.wav"}));
  EXPECT_EQ(Ball.BallDY, 5);
  EXPECT_EQ(Bricks[7][10].Hits, 11);
  EXPECT_EQ(Bricks[8][10].Hits, 10);
  EXPECT_EQ(Game.Score, 0);
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(RandSeed, 7u);  // not even a draw for a capsule
  for (int x = 245; x < 315; x++)
    EXPECT_EQ(FieldLayer->Pixel(x, 157), Before[std::size_t(x - 245)]);

  FlyTo(320, 152, -5, 5);  // from the right, into the T brick's left-edge span
  Tick();
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Bricks[8][10].Hits, 10);
  EXPECT_EQ(Game.Level, 1);
}

// --- Levels ---

TEST_F(TickTest, TheLevelEndsInTheTickAfterItsLastBrickGoes) {
  // Level 2 must exist before the first one ends; without it the game would end as won instead.
  WriteLevel(2, LevelText("Two", "30", KeeperOnly));
  Play(Cells({{7, 10, '1'}}));
  FlyTo(250, 170, 5, -5);
  Tick();
  EXPECT_EQ(Bricks[7][10].Hits, -1);
  EXPECT_EQ(Game.Level, 1);
  EXPECT_TRUE(Messages.Shown.empty());
  Tick();
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Shown("Level Completed!"), 1);
}

// Solid bricks do not count as bricks left to break, so a level made only of them is complete at
// once instead of never ending.
TEST_F(TickTest, ALevelOfOnlySolidBricksEndsInTheFirstTick) {
  WriteLevel(2, LevelText("Two", "30", KeeperOnly));
  Play(Cells({{3, 4, 'C'}, {9, 12, 'T'}}));
  Tick();
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Shown("Level Completed!"), 1);
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

TEST_F(TickTest, TheNextLevelKeepsCountersAndResetsTheEffect) {
  WriteLevel(2, LevelText("Two", "30", Cells({{5, 5, '4'}})));
  Play(KeeperOnly);
  // These values differ from those of a fresh game, so that a counter wrongly reset, or an effect,
  // paddle or capsule wrongly kept, shows up below.
  Game.Lives = 3;
  Game.Score = 120;
  Game.Flips = 7;
  Game.ActiveEffect = puLarge;
  SetPaddle(pkLarge);
  Capsule = {Rect(100, 200, 130, 215), true, puBonus};
  FlyTo(300, 300, 5, -5);
  ch_NextLevelClick();
  Tick();

  EXPECT_EQ(Shown("Level Completed!"), 1);
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_EQ(Game.Lives, 3);
  EXPECT_EQ(Game.Score, 120);
  EXPECT_EQ(Game.Flips, 7);
  EXPECT_EQ(Game.TickDelay, 30);
  EXPECT_EQ(Game.ActiveEffect, 0);
  EXPECT_EQ(Game.PaddleKind, pkNormal);
  EXPECT_FALSE(Capsule.Active);
  EXPECT_FALSE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_EQ(Bricks[5][5].Hits, 1);
  EXPECT_EQ(Window->Caption(), "Velmora - Two");
}

// No level 2 is written here, so completing level 1 wins the game. Level has already advanced to 2
// by then, and the mode is idle rather than game over.
TEST_F(TickTest, TheLastLevelEndsTheGameWonWithTheScoreKept) {
  Play(KeeperOnly);
  Game.Score = 340;
  ch_NextLevelClick();
  Tick();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, "Congratulations! Last Level Completed!");
  EXPECT_EQ(Window->Caption(), "Velmora");
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_EQ(Game.Score, 340);
  EXPECT_EQ(Game.Level, 2);
  // The point (262, 485) lies within the paddle's place, so the logo must have been drawn over the
  // field.
  EXPECT_EQ(ScreenPixel(262, 485), LogoImage->Pixel(262, 485));
}

// --- Lives and the floor ---

TEST_F(TickTest, ALostBallCostsALifeAndRestsCentred) {
  Play(KeeperOnly);
  Game.Flips = 3;
  FlyTo(100, 486, 5, 5);
  Tick();
  EXPECT_EQ(Game.Lives, 4);
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_FALSE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallRect, RestingBall());
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Ball.BallDY, -5);
  EXPECT_EQ(Game.Flips, 3);
  EXPECT_EQ(Window->HudLives->Caption(), "04");
}

TEST_F(TickTest, TheLastLifeEndsTheGame) {
  Play(KeeperOnly);
  Game.Lives = 1;
  FlyTo(100, 490, -5, 5);
  Tick();
  EXPECT_EQ(Game.Lives, 0);
  EXPECT_EQ(Game.GameMode, gmGameOver);
  EXPECT_EQ(Window->Caption(), "Velmora");
  EXPECT_EQ(Window->HudLives->Caption(), "00");
  // With no life left the ball is not put back on the paddle; it stays where it fell.
  EXPECT_TRUE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallRect.Top, 490);
  // The game-over picture is shown, its key colour left out.
  const TBitmap& Over = *GameOverImage;
  int Checked = 0;
  for (int y = 0; y < Over.Height(); y++)
    for (int x = 0; x < Over.Width(); x++)
      if (Over.Pixel(x, y) != KeyColor) {
        // The picture is centred on x = 262 with its top at 165. Fifty pixels that are not of the
        // key colour are enough to show it is there.
        EXPECT_EQ(ScreenPixel(262 - Over.Width() / 2 + x, 165 + y), Over.Pixel(x, y));
        if (++Checked == 50) return;
      }
}

// The second bounce shows that the line is not used up by the first. The extra tick then finds the
// ball rising from 485 to 480.
TEST_F(TickTest, TheFloorLineBouncesTheBallWithoutALostLife) {
  Play(KeeperOnly);
  Game.ActiveEffect = puFloor;
  for (int Bounce = 0; Bounce < 2; Bounce++) {
    FlyTo(100, 485, 5, 5);
    Tick();
    EXPECT_EQ(Ball.BallDY, -5);
    EXPECT_TRUE(Ball.BallLaunched);
    EXPECT_EQ(Game.Lives, 5);
  }
  Tick();
  EXPECT_EQ(Ball.BallRect.Top, 480);
}

// --- The idle loop ---

TEST_F(TickTest, OnlyAPlayingTickSleepsAndAsksToRunAgain) {
  WriteLevel(1, LevelText("One", "20", KeeperOnly));
  Start();
  EXPECT_TRUE(Tick());  // idle
  NewGame();
  for (TGameMode Mode : {gmPaused, gmGameOver, gmIdle}) {
    Game.GameMode = Mode;
    EXPECT_TRUE(Tick()) << int(Mode);
  }
  EXPECT_TRUE(Slept.empty());
  Game.GameMode = gmPlaying;
  EXPECT_FALSE(Tick());
  EXPECT_EQ(Slept, std::vector<int>{20});
}

// Input is handled while a tick waits. When that input paused, ended,
// restarted or closed the game, the tick then moves and draws nothing.
TEST_F(TickTest, ATickWhoseGameChangedDuringItsWaitDoesNothing) {
  const struct {
    const char* Name;
    std::function<void(TForm1&)> Act;
  } Rows[] = {
      {"Pause", [](TForm1& W) { W.Pause1Click(); }},
      {"End", [](TForm1& W) { W.End1Click(); }},
      {"Exit", [](TForm1& W) { W.Exit1Click(); }},
      {"the close box", [](TForm1& W) { W.close(); }},
      {"New and a launch",
       [](TForm1& W) {
         // After this row the game is playing with a launched ball again, just as before the wait,
         // so the tick cannot tell from the mode and the launch alone that it belongs to the old
         // game.
         W.New1Click();
         W.PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
       }},
  };
  for (const auto& R : Rows) {
    Play(KeeperOnly);
    FlyTo(200, 200, 5, -5);
    TRect BallAfter{};
    QImage ScreenAfter;
    Messages.Answers = {TModalResult::mrYes};  // the question of End, Exit and the close box
    // The action runs inside the tick's own wait. The ball and screen are recorded right after it,
    // so any difference later comes from the rest of the tick.
    SetSleepForTesting([&](int) {
      R.Act(*Window);
      BallAfter = Ball.BallRect;
      // The deep copy is needed: a later drawing on the screen must not reach the picture it is
      // compared with.
      ScreenAfter = Window->PaintBox1->Screen().AsQImage().copy();
    });
    Tick();
    EXPECT_EQ(Ball.BallRect, BallAfter) << R.Name;
    EXPECT_TRUE(Window->PaintBox1->Screen().AsQImage() == ScreenAfter) << R.Name;
    Window.reset();
  }
}

// --- The mouse ---

using MouseTest = TickTest;

// The paddle centres on the mouse, and its left edge is held within 0 and 525 - W. With W = 60, X
// = 5 would give -25 and becomes 0, X = 600 becomes 465, and X = 300 gives 270.
TEST_F(MouseTest, ThePaddleStopsAtBothWalls) {
  Play(KeeperOnly);
  const int W = Paddles[pkNormal].Width;
  const struct {
    int X, Left;
  } Rows[] = {{5, 0}, {-40, 0}, {W / 2, 0}, {600, 525 - W}, {525, 525 - W}, {300, 300 - W / 2}};
  for (const auto& R : Rows) {
    Window->PaintBox1MouseMove(R.X, 10);
    EXPECT_EQ(Paddles[pkNormal].Bounds, Rect(R.Left, 478, R.Left + W, 493)) << R.X;
  }
}

// An X equal to the paddle's current left edge, 232, does nothing at all; one pixel further, 233,
// centres the paddle as usual with its left edge at 203.
TEST_F(MouseTest, AMoveToThePaddlesLeftEdgeIsIgnored) {
  Play(KeeperOnly);
  Ball.BallDX = -5;
  const TRect BallBefore = Ball.BallRect;
  Window->PaintBox1MouseMove(MiddlePaddle.Left, 0);
  EXPECT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
  EXPECT_EQ(Ball.BallRect, BallBefore);
  EXPECT_EQ(Ball.BallDX, -5);
  Window->PaintBox1MouseMove(MiddlePaddle.Left + 1, 0);
  EXPECT_EQ(Paddles[pkNormal].Bounds.Left, MiddlePaddle.Left + 1 - 30);
}

// The direction comes from X against the paddle's old centre: 100 is left of 262 and gives -5,
// then 140 is right of 100 and gives 5. Once launched, the ball no longer follows the paddle or
// takes its direction.
TEST_F(MouseTest, TheRestingBallRidesAndLeavesTheWayThePaddleMoved) {
  Play(KeeperOnly);  // moved right from (0, 478, 60, 493)
  EXPECT_EQ(Ball.BallRect, Rect(257, 468, 267, 478));
  EXPECT_EQ(Ball.BallDX, 5);
  Window->PaintBox1MouseMove(100, 0);
  EXPECT_EQ(Ball.BallRect, Rect(95, 468, 105, 478));
  EXPECT_EQ(Ball.BallDX, -5);
  Window->PaintBox1MouseMove(140, 0);
  EXPECT_EQ(Ball.BallDX, 5);

  Window->PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
  EXPECT_TRUE(Ball.BallLaunched);
  EXPECT_EQ(Ball.BallDX, 5);
  EXPECT_EQ(Ball.BallDY, -5);
  const TRect Flying = Ball.BallRect;
  Window->PaintBox1MouseMove(20, 0);
  EXPECT_EQ(Ball.BallRect, Flying);
  EXPECT_EQ(Ball.BallDX, 5);
  Tick();
  EXPECT_EQ(Ball.BallRect.Top, Flying.Top - 5);
}

TEST_F(MouseTest, AMoveOntoThePaddlesCentreKeepsTheDirection) {
  Play(KeeperOnly);
  Window->PaintBox1MouseMove(200, 0);  // paddle (170, 478, 230, 493), centre 200
  ASSERT_EQ(Ball.BallDX, -5);
  Window->PaintBox1MouseMove(10, 0);  // clamped to 30, the centre of (0..60)
  Window->PaintBox1MouseMove(30, 0);  // the left edge is 0: X = centre
  EXPECT_EQ(Ball.BallDX, -5);
  // Repeating the move with the opposite sign shows that the direction is kept, not set to the
  // left.
  Ball.BallDX = 5;
  Window->PaintBox1MouseMove(30, 0);
  EXPECT_EQ(Ball.BallDX, 5);
}

// A flip reverses BallDY and costs one of the five flips. A refused click must change neither, and
// the count must not drop below 0.
TEST_F(MouseTest, TheRightButtonFlipsOnlyAFlyingBallWithFlipsLeft) {
  Play(KeeperOnly);
  Window->PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);  // resting
  EXPECT_EQ(Game.Flips, 5);
  EXPECT_EQ(Ball.BallDY, -5);

  Window->PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
  Window->PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);
  EXPECT_EQ(Game.Flips, 4);
  EXPECT_EQ(Ball.BallDY, 5);
  EXPECT_EQ(Window->HUDFlips->Caption(), "Flips: 04");

  Window->PaintBox1MouseDown(TMouseButton::mbMiddle, 0, 0);
  EXPECT_EQ(Game.Flips, 4);
  EXPECT_EQ(Ball.BallDY, 5);

  Game.Flips = 0;
  Window->PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);
  EXPECT_EQ(Game.Flips, 0);
  EXPECT_EQ(Ball.BallDY, 5);
}

TEST_F(MouseTest, NothingMovesOutsidePlay) {
  Play(KeeperOnly);
  for (TGameMode Mode : {gmIdle, gmPaused, gmGameOver}) {
    SCOPED_TRACE(int(Mode));
    Game.GameMode = Mode;
    Ball.BallLaunched = false;
    const TRect BallBefore = Ball.BallRect;
    Window->PaintBox1MouseMove(400, 0);
    Window->PaintBox1MouseDown(TMouseButton::mbLeft, 0, 0);
    EXPECT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
    EXPECT_EQ(Ball.BallRect, BallBefore);
    EXPECT_FALSE(Ball.BallLaunched);
    // The right button acts only on a flying ball, so the ball is set flying here to leave the
    // mode as the one reason for nothing to happen.
    Ball.BallLaunched = true;
    Window->PaintBox1MouseDown(TMouseButton::mbRight, 0, 0);
    EXPECT_EQ(Game.Flips, 5);
    EXPECT_EQ(Ball.BallDY, -5);
  }
}

}  // namespace
