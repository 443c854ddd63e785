// Capsules: their release from destroyed bricks, their fall, catch and
// loss, the effects they grant, the floor line and the letter they show.
#include "PlayFixture.h"
#include "vmwords.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The program's generator, stepped on a copy of its seed.
int Draw(std::uint32_t& Seed, int Range) {
  // The product wraps at 32 bits, and the high half of Seed * Range gives a number from 0 to Range
  // - 1. Seed 1 steps to 134775814; times 100, shifted right by 32, that is 3. Seed is changed in
  // place, so a second call gives the draw after it.
  Seed = Seed * 134775813u + 1u;
  return int((std::uint64_t(Seed) * std::uint32_t(Range)) >> 32);
}

// A seed whose first draw of 0..99 is N.
std::uint32_t SeedDrawing(int N) {
  // Tries seeds from 1 upwards on a copy and returns the one before the step, so setting RandSeed
  // to it makes the next draw N. The loop has no other end: N must lie in 0..99.
  for (std::uint32_t S = 1;; S++) {
    std::uint32_t C = S;
    if (Draw(C, 100) == N) return S;
  }
}

// The highest draw that releases a capsule, and the lowest that does not.
const std::uint32_t Releasing = SeedDrawing(95);
const std::uint32_t NotReleasing = SeedDrawing(96);

// The tests below work at two levels: some call HitBrick or UpdateCapsule directly to look at one
// rule, others run a whole Tick to check the order in which hits, the fall and the catch happen.
class CapsuleTest : public PlayFixture {
 protected:
  // A capsule of Kind lying across the middle paddle's top edge.
  static void OverPaddle(std::uint8_t Kind) { Capsule = {Rect(250, 470, 280, 485), true, Kind}; }

  // Grants an effect without a tick, so the ball stays where it is. A failed ASSERT leaves this
  // helper but not the test that called it.
  static void CatchOverPaddle(std::uint8_t Kind) {
    OverPaddle(Kind);
    UpdateCapsule();
    ASSERT_FALSE(Capsule.Active);
  }

  std::string EffectLabel() const { return Window->HUDPupEffect->Caption(); }

  // Whether rows 493 and 494 of the field hold Colour (or, with Colour
  // empty, the background) across the whole width on all three canvases.
  ::testing::AssertionResult FloorRows(std::optional<TColor> Colour) {
    // The canvases are held by reference, so the loop reads the live layers and not copies.
    struct {
      const char* Name;
      TCanvas& Canvas;
    } Layers[] = {{"FieldLayer", FieldLayer->Canvas()},
                  {"FrameLayer", FrameLayer->Canvas()},
                  {"screen", Form1->PaintBox1->Canvas()}};
    for (const auto& L : Layers)
      for (int y : {493, 494})
        for (int x = 0; x < FieldWidth; x++) {
          // The paddle's bottom, 493, is exclusive and the capsule from OverPaddle ends at 485, so
          // neither covers these two rows.
          const TColor Want = Colour ? *Colour : BackLayer->Pixel(x, y);
          if (L.Canvas.Pixel(x, y) != Want)
            return ::testing::AssertionFailure() << L.Name << " (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
  }
};

// --- Release ---

TEST_F(CapsuleTest, OnlyABrickWithAnEmptyColumnBelowReleasesOne) {
  Play(Cells({{5, 10, '1'}, {0, 0, '1'}}));
  // Hits of -1 means an empty cell, so the first row leaves the column below as it was. The solid
  // rows carry the Solid flag as well as their own Hits value.
  const struct {
    const char* Name;
    int Column, Row, Hits;
    bool Solid, Released;
  } Rows[] = {
      {"nothing below", 5, 11, -1, false, true},
      {"a brick in the next column", 6, 29, 1, false, true},
      {"a brick right below", 5, 11, 1, false, false},
      {"a brick in the bottom row", 5, 29, 1, false, false},
      {"a solid brick below", 5, 20, 11, true, false},
      {"the other solid kind", 5, 29, 10, true, false},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The hit of the row before destroyed this brick, so it is put back with one hit left.
    Bricks[5][10].Hits = 1;
    Bricks[R.Column][R.Row].Hits = R.Hits;
    Bricks[R.Column][R.Row].Solid = R.Solid;
    Capsule.Active = false;
    // With this seed a draw would release a capsule, so a refusal can come from the column alone.
    // The seed left unchanged further down shows that the column is looked at before the draw.
    RandSeed = Releasing;
    HitBrick(5, 10);
    EXPECT_EQ(Bricks[5][10].Hits, -1);
    EXPECT_EQ(Capsule.Active, R.Released);
    if (!R.Released) {
      EXPECT_EQ(RandSeed, Releasing);  // no draw is made
    }
    // Emptied again, or this cell would block the column for the rows that follow.
    Bricks[R.Column][R.Row].Hits = -1;
    Bricks[R.Column][R.Row].Solid = false;
  }
}

TEST_F(CapsuleTest, TheKindIsDrawnAgainUntilItIsNotZeroAndShowsAtOnce) {
  Play(Cells({{5, 10, '1'}, {0, 0, '1'}}));
  // A seed whose first draw of a kind gives 0.
  std::uint32_t Seed = 1, After;
  int Kind;
  // Looks for a seed whose first draw, at most 95, releases a capsule and whose second, of 0..7,
  // gives kind 0. After then holds the generator's state behind both draws.
  for (;; Seed++) {
    After = Seed;
    if (Draw(After, 100) <= 95 && Draw(After, 8) == 0) break;
  }
  // Goes on from After as the game is expected to, until a kind from 1 to 7 comes up. After ends
  // as the seed the game must be left with, so one draw too many or too few shows.
  do Kind = Draw(After, 8);
  while (Kind == 0);

  RandSeed = Seed;
  HitBrick(5, 10);
  ASSERT_TRUE(Capsule.Active);
  EXPECT_EQ(Capsule.Kind, Kind);
  EXPECT_EQ(RandSeed, After);
  // The letter's blue box is on the screen already.
  int Blue = 0;
  for (int y = Capsule.Bounds.Top; y < Capsule.Bounds.Bottom; y++)
    for (int x = Capsule.Bounds.Left; x < Capsule.Bounds.Right; x++)
      Blue += ScreenPixel(x, y) == clBlue;
  EXPECT_GT(Blue, 0);
}

TEST_F(CapsuleTest, AHighDrawReleasesNothing) {
  Play(Cells({{5, 10, '1'}, {0, 0, '1'}}));
  const std::uint32_t Seed = NotReleasing;
  std::uint32_t After = Seed;
  // The result is dropped; the call is there to step After once, the single draw expected when
  // nothing is released.
  Draw(After, 100);
  RandSeed = Seed;
  HitBrick(5, 10);
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(RandSeed, After);
  // The brick is destroyed and scored even though no capsule comes of it.
  EXPECT_EQ(Game.Score, 10);
}

TEST_F(CapsuleTest, AFallingCapsuleBlocksASecondButTheDrawIsMade) {
  Play(Cells({{5, 10, '1'}, {0, 0, '1'}}));
  const TCapsule Falling = {Rect(100, 200, 130, 215), true, puFlip};
  Capsule = Falling;
  // A releasing seed, so the capsule already falling is what stops the second one. Unlike a
  // blocked column, this case still uses up one draw.
  const std::uint32_t Seed = Releasing;
  std::uint32_t After = Seed;
  Draw(After, 100);
  RandSeed = Seed;
  HitBrick(5, 10);
  EXPECT_TRUE(Capsule.Active);
  EXPECT_EQ(Capsule.Bounds, Falling.Bounds);
  EXPECT_EQ(Capsule.Kind, puFlip);
  EXPECT_EQ(RandSeed, After);
}

TEST_F(CapsuleTest, TheCapsuleStartsCentredUnderItsBrick) {
  Play(KeeperOnly);
  const int W = CapsuleSprite->Width();
  const std::uint32_t Seed = Releasing;
  // The last entry must stay in row 29, as the two checks behind the loop read the capsule it
  // leaves.
  const struct { int Column, Row; } Rows[] = {{1, 10}, {7, 3}, {14, 29}, {3, 29}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.Column << ", " << R.Row);
    Bricks[R.Column][R.Row].Hits = 1;
    // A capsule still falling from the row before would block this release.
    Capsule.Active = false;
    RandSeed = Seed;
    HitBrick(R.Column, R.Row);
    ASSERT_TRUE(Capsule.Active);
    // Cells are 35 by 15 pixels. For column 1, row 10 and a sprite 30 wide, Left is 35 + 17 - 15 =
    // 37 and the top is 150 + 15 = 165, the brick's lower edge.
    const int Left = 35 * R.Column + 17 - W / 2;
    EXPECT_EQ(Capsule.Bounds, Rect(Left, 15 * R.Row + 15, Left + W, 15 * R.Row + 30));
  }
  EXPECT_EQ(Capsule.Bounds.Top, 450);  // row 29
  EXPECT_EQ(Capsule.Bounds.Bottom, 465);
}

TEST_F(CapsuleTest, ACapsuleReleasedInATickFallsInThatTick) {
  Play(Cells({{7, 10, '1'}, {0, 0, '1'}}));
  RandSeed = Releasing;
  // The brick covers x 245 to 279 and ends at y 165, where the capsule starts. The release comes
  // before the fall within a tick, so the first tick already shows 167 and the second 169.
  FlyTo(250, 170, 5, -5);
  Tick();
  ASSERT_TRUE(Capsule.Active);
  EXPECT_EQ(Capsule.Bounds.Top, 165 + 2);
  Tick();
  EXPECT_EQ(Capsule.Bounds.Top, 165 + 4);
}

// A capsule leaves the frame combining by OR; a second brick hit in the
// same scan must still replace its cell on the frame, not mix with it.
TEST_F(CapsuleTest, ABrickHitAfterAReleaseInTheSameTickLeavesNoTrace) {
  Play(Cells({{5, 10, '1'}, {6, 10, '1'}, {0, 0, '1'}}));
  RandSeed = Releasing;
  // FlyTo changes the ball's numbers and not its picture. The old picture has to go first, as the
  // whole frame is compared below.
  EraseBall();
  // The ball spans x 205 to 214, and the bricks meet at x 210.
  FlyTo(205, 167, 5, -5);  // under both bricks
  Tick();
  ASSERT_TRUE(Capsule.Active);
  // Without this second hit the comparison of the frame would say nothing about the case.
  ASSERT_EQ(Bricks[6][10].Hits, -1);
  EXPECT_TRUE(FrameIsFieldAndSprites());
}

// --- Catch and loss ---

TEST_F(CapsuleTest, CatchZoneEdges) {
  Play(KeeperOnly);
  enum TOutcome { Falling, Caught, Lost };
  // The paddle covers x 232 to 291 and y 478 to 492. A catch needs an overlap with it and a bottom
  // beyond 480; a top of 496 or more is a loss. At Left 203 the capsule's last column is 232, on
  // the paddle; at 202 it is 231, beside it.
  const struct {
    const char* Name;
    int Left, Top;
    TOutcome Outcome;
  } Rows[] = {
      {"overlapping, but bottom 480", 240, 465, Falling},
      {"bottom 481", 240, 466, Caught},
      {"on the paddle's right end", 291, 478, Caught},
      {"just right of the paddle", 292, 478, Falling},
      {"on the paddle's left end", 203, 478, Caught},
      {"just left of the paddle", 202, 478, Falling},
      {"top on the paddle's last row", 240, 492, Caught},
      {"top 493, under the paddle", 240, 493, Falling},
      {"top 495", 240, 495, Falling},
      {"top 496", 240, 496, Lost},
      {"top 496, away from the paddle", 10, 496, Lost},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Game.Score = 0;
    // UpdateCapsule judges the place as given, with no fall added first. The bonus kind is used
    // because caught and lost capsules both go inactive, and the 1000 points tell them apart.
    Capsule = {Rect(R.Left, R.Top, R.Left + 30, R.Top + 15), true, puBonus};
    UpdateCapsule();
    EXPECT_EQ(Capsule.Active, R.Outcome == Falling);
    EXPECT_EQ(Game.Score, R.Outcome == Caught ? 1000 : 0);
  }
}

TEST_F(CapsuleTest, ThePaddleMovedIntoAFallingCapsuleCatchesIt) {
  Play(KeeperOnly);
  // The first tick takes it to y 478, level with the paddle, but its left edge at 350 is well
  // right of the paddle's end at 292.
  Capsule = {Rect(350, 476, 380, 491), true, puBonus};
  Tick();
  EXPECT_TRUE(Capsule.Active);
  Window->PaintBox1MouseMove(340, 0);  // paddle (310, 478, 370, 493)
  Tick();
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(Game.Score, 1000);
}

TEST_F(CapsuleTest, ACapsuleMissingThePaddleIsLostBelowTheField) {
  Play(KeeperOnly);
  // Falling 2 pixels a tick, its top goes from 491 to 493, 495 and then 497, past the limit of
  // 496.
  Capsule = {Rect(10, 491, 40, 506), true, puBonus};
  Tick();
  Tick();
  EXPECT_TRUE(Capsule.Active);
  EXPECT_EQ(Capsule.Bounds.Top, 495);
  Tick();
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(Game.Score, 0);
}

// --- Effects ---

TEST_F(CapsuleTest, BonusAndFlipAct) {
  Play(KeeperOnly);
  Game.Score = 70;
  CatchOverPaddle(puBonus);
  EXPECT_EQ(Game.Score, 1070);
  EXPECT_EQ(Game.ActiveEffect, 0);
  EXPECT_EQ(Window->HudScore->Caption(), "00001070");

  CatchOverPaddle(puFlip);
  EXPECT_EQ(Game.Flips, 6);
  EXPECT_EQ(Window->HUDFlips->Caption(), "Flips: 06");
  // 99 is the most the count reaches, so another flip capsule leaves it there.
  Game.Flips = 99;
  CatchOverPaddle(puFlip);
  EXPECT_EQ(Game.Flips, 99);
  EXPECT_EQ(Game.ActiveEffect, 0);
  EXPECT_EQ(EffectLabel(), "");
}

TEST_F(CapsuleTest, PaddleEffectsLastUntilTheNextCatch) {
  Play(KeeperOnly);
  const struct {
    std::uint8_t Kind;
    TPaddleKind Paddle;
    const char* Letter;
  } Rows[] = {{puGlue, pkGlue, "G"}, {puSmall, pkSmall, "S"}, {puLarge, pkLarge, "L"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Letter);
    CatchOverPaddle(R.Kind);
    EXPECT_EQ(Game.ActiveEffect, R.Kind);
    EXPECT_EQ(Game.PaddleKind, R.Paddle);
    // A change of paddle keeps the left edge at 232; the width alone moves the right edge.
    EXPECT_EQ(Paddles[R.Paddle].Bounds, Rect(232, 478, 232 + Paddles[R.Paddle].Width, 493));
    EXPECT_EQ(EffectLabel(), R.Letter);

    Game.Score = 0;
    // A bonus has no lasting effect of its own, yet catching it ends the one that is running. The
    // next row therefore starts from the normal paddle.
    CatchOverPaddle(puBonus);
    EXPECT_EQ(Game.ActiveEffect, 0);
    EXPECT_EQ(Game.PaddleKind, pkNormal);
    EXPECT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
    EXPECT_EQ(Game.Score, 1000);
    EXPECT_EQ(EffectLabel(), "");
  }
  // The same kind again: ended and started anew.
  CatchOverPaddle(puSmall);
  // The old effect has to end before the new one starts; the other way round would leave the
  // normal paddle.
  CatchOverPaddle(puSmall);
  EXPECT_EQ(Game.ActiveEffect, puSmall);
  EXPECT_EQ(Game.PaddleKind, pkSmall);
}

TEST_F(CapsuleTest, TheFloorLineIsDrawnOnEveryCanvasAndErasedToTheBackground) {
  Play(KeeperOnly);
  ASSERT_TRUE(FloorRows(std::nullopt));
  CatchOverPaddle(puFloor);
  EXPECT_EQ(Game.ActiveEffect, puFloor);
  EXPECT_EQ(EffectLabel(), "A");
  EXPECT_TRUE(FloorRows(clSilver));

  // Catching the same kind again ends the floor and starts it anew, so the line must be there
  // after both steps.
  CatchOverPaddle(puFloor);
  EXPECT_EQ(Game.ActiveEffect, puFloor);
  EXPECT_TRUE(FloorRows(clSilver));

  CatchOverPaddle(puFlip);
  EXPECT_EQ(Game.ActiveEffect, 0);
  EXPECT_TRUE(FloorRows(std::nullopt));
}

TEST_F(CapsuleTest, CollectAInPlayDrawsTheFloorLineInTheNextTick) {
  Play(KeeperOnly);
  Window->CollectA1Click();
  Tick();
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(Game.ActiveEffect, puFloor);
  EXPECT_TRUE(FloorRows(clSilver));
  EXPECT_EQ(EffectLabel(), "A");
}

// --- The next-level capsule ---

TEST_F(CapsuleTest, NextLevelCapsuleEndsTheTickOnTheNewLevel) {
  // Level 2 has to exist when level 1 ends, or the game would treat level 1 as the last.
  WriteLevel(2, LevelText("Two", "30", Cells({{4, 4, '2'}})));
  Play(KeeperOnly);
  // The ball is in flight here, so finding it not launched afterwards is the work of the level
  // change.
  FlyTo(300, 300, 5, -5);
  OverPaddle(puNextLevel);
  Tick();
  EXPECT_EQ(Shown("Level Completed!"), 1);
  EXPECT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Game.GameMode, gmPlaying);
  EXPECT_FALSE(Capsule.Active);
  EXPECT_FALSE(Ball.BallLaunched);
  // The level change leaves the heads-up display to the next tick.
  EXPECT_EQ(Window->HudLevel->Caption(), "001");
  Tick();
  EXPECT_EQ(Window->HudLevel->Caption(), "002");
  EXPECT_EQ(Game.Level, 2);
}

TEST_F(CapsuleTest, NextLevelCapsuleChangesTheLevelOnceWhenNoBrickWasSeen) {
  WriteLevel(2, LevelText("Two", "30", Cells({{4, 4, '2'}})));
  // Level 3 exists so that a second change in the same tick would show as level 3.
  WriteLevel(3, LevelText("Three", "30", Cells({{4, 4, '2'}})));
  Play(KeeperOnly);
  ch_NextLevelClick();
  OverPaddle(puNextLevel);
  Tick();
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Shown("Level Completed!"), 1);
  EXPECT_EQ(Game.GameMode, gmPlaying);
}

TEST_F(CapsuleTest, NextLevelCapsuleOnTheLastLevelLeavesTheLogoAlone) {
  // No level 2 is written, so the level change finds no file: the number still goes up to 2, but
  // the game turns idle.
  Play(KeeperOnly);
  OverPaddle(puNextLevel);
  Tick();
  ASSERT_EQ(Messages.Shown.size(), 1u);
  EXPECT_EQ(Messages.Shown[0].Text, "Congratulations! Last Level Completed!");
  EXPECT_EQ(Game.GameMode, gmIdle);
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Window->Caption(), "Velmora");
  // Neither the ball nor the paddle is drawn over the logo and its words
  // (whose smoothed edges may round a shade apart on another picture).
  TBitmap Title;
  // The expected picture is built apart from the game's canvases: a copy of the logo with the same
  // words drawn on it. Ball and paddle keep their last rectangles, which are the places compared,
  // one colour channel at a time.
  Title.Assign(LogoImage->AsQImage());
  DrawTitleWords(Title.Canvas(), TPoint{0, 0}, Title.Width());
  for (const TRect& R : {Ball.BallRect, Paddles[Game.PaddleKind].Bounds})
    for (int y = R.Top; y < R.Bottom; y++)
      for (int x = R.Left; x < R.Right; x++)
        for (int Shift : {0, 8, 16})
          ASSERT_NEAR(int(ScreenPixel(x, y) >> Shift & 0xFF),
                      int(Title.Pixel(x, y) >> Shift & 0xFF), 2)
              << x << ", " << y;
}

// --- A life lost while a capsule falls ---

TEST_F(CapsuleTest, ALostLifeRemovesTheCapsuleAndEndsTheEffect) {
  Play(KeeperOnly);
  CatchOverPaddle(puSmall);
  ASSERT_EQ(Game.PaddleKind, pkSmall);
  const TRect Falling = Rect(100, 200, 130, 215);
  Capsule = {Falling, true, puLarge};
  // Drawn by hand so that there is a picture for the lost life to erase.
  DrawCapsule(Capsule);
  // The ball's bottom reaches 496, below the field, and x 400 is far from the paddle.
  FlyTo(400, 486, 5, 5);
  Tick();
  EXPECT_EQ(Game.Lives, 4);
  EXPECT_FALSE(Capsule.Active);
  EXPECT_EQ(Game.ActiveEffect, 0);
  EXPECT_EQ(Game.PaddleKind, pkNormal);
  EXPECT_EQ(Paddles[pkNormal].Bounds, MiddlePaddle);
  // The new ball rests on the paddle: centred on x 262, its bottom at the paddle's top, 478.
  EXPECT_EQ(Ball.BallRect, Rect(257, 468, 267, 478));
  for (int y = Falling.Top; y < Falling.Bottom; y++)
    for (int x = Falling.Left; x < Falling.Right; x++) {
      ASSERT_EQ(FrameLayer->Pixel(x, y), FieldLayer->Pixel(x, y)) << x << ", " << y;
      ASSERT_EQ(ScreenPixel(x, y), FieldLayer->Pixel(x, y)) << x << ", " << y;
    }
}

// --- The capsule's letter ---

TEST(CapsuleLetterTest, EachKindHasItsLetter) {
  // The index is the kind, so the order matters: 0 has no letter, 1 to 7 have their own, and
  // higher values give a question mark.
  const char* const Letters[] = {"", "B", "N", "G", "F", "A", "S", "L", "?", "?"};
  for (int Kind = 0; Kind <= 9; Kind++)
    EXPECT_EQ(EffectLetter(std::uint8_t(Kind)), Letters[Kind]) << Kind;
  EXPECT_EQ(EffectLetter(255), "?");
}

TEST_F(CapsuleTest, TheLetterBoxIsCentredOnTheCapsule) {
  Play(KeeperOnly);
  const int W = CapsuleSprite->Width(), H = CapsuleSprite->Height();
  for (std::uint8_t Kind = 1; Kind <= 7; Kind++) {
    SCOPED_TRACE(EffectLetter(Kind));
    // Steps of 60 pixels, from x 80 to x 440, keep the capsules drawn earlier out of the area
    // searched for this one.
    const TRect D = Rect(20 + 60 * Kind, 300, 20 + 60 * Kind + W, 300 + H);
    Capsule = {D, true, Kind};
    DrawCapsule(Capsule);
    // The box: blue on the frame where the field below is not blue.
    int MinX = 1 << 20, MinY = 1 << 20, MaxX = -1, MaxY = -1;
    for (int y = D.Top - 10; y < D.Bottom + 10; y++)
      for (int x = D.Left - 10; x < D.Right + 10; x++)
        if (FrameLayer->Pixel(x, y) == clBlue && FieldLayer->Pixel(x, y) != clBlue) {
          MinX = std::min(MinX, x);
          MaxX = std::max(MaxX, x);
          MinY = std::min(MinY, y);
          MaxY = std::max(MaxY, y);
        }
    int Letter = 0;  // what is not blue inside the box
    for (int y = MinY; y <= MaxY; y++)
      for (int x = MinX; x <= MaxX; x++) Letter += FrameLayer->Pixel(x, y) != clBlue;
    // If no blue was found, MaxX is still -1 and the test stops here.
    ASSERT_GE(MaxX, 0);
    EXPECT_GT(Letter, 0);
    // MaxX is the last column inside, hence the + 1: a box from 90 to 99 has its centre at 95, as
    // has a capsule 30 wide at 80. One pixel is allowed for odd sizes.
    EXPECT_NEAR((MinX + MaxX + 1) / 2.0, D.Left + W / 2.0, 1.0);
    EXPECT_NEAR((MinY + MaxY + 1) / 2.0, D.Top + H / 2.0, 1.0);
    EXPECT_EQ(ScreenPixel(D.Left + W / 2, D.Top + H / 2),
              FrameLayer->Pixel(D.Left + W / 2, D.Top + H / 2));
  }
}

}  // namespace
