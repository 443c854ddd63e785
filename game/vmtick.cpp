// The tick: the ball's step against the walls, the paddle and the bricks,
// a lost ball, and the falling capsule's step.
#include "vmprocs.h"

#include "vmSound.h"
#include "vmscores.h"
#include "vmshared.h"

namespace {

// A ball this close to a brick's side hits it. It equals the ball's
// vertical step, so a ball coming from above or below meets the top or
// bottom test before it can overlap the brick's rows.
constexpr int BrickMargin = 5;
// How far a capsule falls in a tick.
constexpr int CapsuleFall = 2;

void LoseBall() {
  Game.Lives--;
  if (Game.Lives < 1) {
    UpdateHud();
    Game.GameMode = gmGameOver;
    PlaySfx(sfxGameOver);
    View->SetCaption(AppTitle);
    View->RepaintField();
    // Asked below the game-over picture; the tick stays idle meanwhile.
    RecordGameEnd(Game.Score, Game.Level, BannerRect(*GameOverImage));
    return;
  }
  Ball.BallLaunched = false;
  Capsule.Active = false;
  EndEffect(Game.ActiveEffect);
  Game.ActiveEffect = 0;
  EraseRect(Capsule.Bounds);
  PlaceBallOnPaddle();
  Ball.BallDX = 5;
  Ball.BallDY = -5;
  PlaySfx(sfxLifeLost);
  UpdateHud();
}

void PaddleTest() {
  TRect& B = Ball.BallRect;
  const TRect& P = CurrentPaddle().Bounds;
  if (!(P.Top <= B.Bottom && B.Bottom <= P.Bottom && HorzOverlap(B, P))) return;
  if (Ball.BallDY > 0) Ball.BallDY = -Ball.BallDY;
  const int Offset = (B.Left + B.Right) / 2 - (P.Left + P.Right) / 2;
  // Dead centre: straight back up, silently, and the glue does not hold it.
  if (Offset == 0) return;
  PlaySfx(sfxPaddleHit);
  if (Game.ActiveEffect == puGlue) {
    Ball.BallLaunched = false;
    PlaceBallOnPaddle();
    Ball.BallDY = -5;
  }
  Ball.BallDX = PaddleDeflection(Offset);
}

// Hits every brick the ball touches; returns whether any breakable brick
// was left at the start of the scan.
bool ScanBricks() {
  bool BreakableSeen = false;
  const TRect& B = Ball.BallRect;
  for (int r = 0; r < BrickRows; r++) {
    for (int c = 0; c < BrickCols; c++) {
      const TBrick& K = Bricks[c][r];
      if (K.Hits == -1) continue;
      if (!K.Solid) BreakableSeen = true;
      const TRect Kb = K.Bounds;
      if (Kb.Left - BrickMargin <= B.Left && B.Left <= Kb.Right + BrickMargin &&
          VertOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDX < 0) Ball.BallDX = -Ball.BallDX;
      } else if (Kb.Left - BrickMargin <= B.Right && B.Right <= Kb.Right + BrickMargin &&
                 VertOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDX > 0) Ball.BallDX = -Ball.BallDX;
      } else if (Kb.Top - BrickMargin <= B.Top && B.Top <= Kb.Bottom + BrickMargin &&
                 HorzOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDY < 0) Ball.BallDY = -Ball.BallDY;
      } else if (Kb.Top - BrickMargin <= B.Bottom && B.Bottom <= Kb.Bottom + BrickMargin &&
                 HorzOverlap(B, Kb)) {
        HitBrick(c, r);
        if (Ball.BallDY > 0) Ball.BallDY = -Ball.BallDY;
      }
    }
  }
  return BreakableSeen;
}

}  // namespace

void GameTick(bool& Done) {
  // Outside play there is nothing to do until input arrives, so the loop
  // may wait instead of spinning.
  Done = Game.GameMode != gmPlaying;
  if (Done) return;
  // Input is handled during the wait: once the game has been paused, ended,
  // restarted or closed, the wait is over and this tick is void.
  const std::uint32_t Round = PlayRound;
  auto Interrupted = [Round] {
    return Game.GameMode != gmPlaying || PlayRound != Round || Application.Terminated();
  };
  Application.Wait(Game.TickDelay, Interrupted);
  if (Interrupted()) return;

  if (!LevelIntro.empty() && (Ball.BallLaunched || --LevelIntroTicks <= 0)) EndLevelIntro();

  TRect& B = Ball.BallRect;
  if (Ball.BallLaunched) {
    EraseBall();
    B.Left += Ball.BallDX;
    B.Right += Ball.BallDX;
    B.Top += Ball.BallDY;
    B.Bottom += Ball.BallDY;
  }

  // The ball is not pushed back inside: it may stand one step beyond a wall.
  if (B.Right >= FieldRect.Right && Ball.BallDX > 0) Ball.BallDX = -Ball.BallDX;
  if (B.Left <= FieldRect.Left && Ball.BallDX < 0) Ball.BallDX = -Ball.BallDX;
  if (B.Top <= FieldRect.Top && Ball.BallDY < 0) Ball.BallDY = -Ball.BallDY;

  if (B.Bottom >= FieldRect.Bottom) {
    if (Game.ActiveEffect == puFloor) {
      Ball.BallDY = NegAbs(Ball.BallDY);
      PlaySfx(sfxFloorBounce);
      return;
    }
    LoseBall();
    return;
  }

  PaddleTest();
  const bool BreakableSeen = ScanBricks();

  if (Capsule.Active) {
    EraseRect(Capsule.Bounds);
    Capsule.Bounds.Top += CapsuleFall;
    Capsule.Bounds.Bottom += CapsuleFall;
    const std::int32_t LevelBefore = Game.Level;
    UpdateCapsule();
    // A caught next-level capsule has already rebuilt the field for the new
    // level: nothing of the old one may be drawn over it.
    if (Game.Level != LevelBefore) return;
    if (Capsule.Active) DrawCapsule(Capsule);
  }

  if (!BreakableSeen) {
    LevelCompleted();
    return;
  }
  DrawBall();
  DrawPaddle();
  UpdateHud();
}

bool VertOverlap(const TRect& A, const TRect& B) {
  return (A.Top >= B.Top && A.Top <= B.Bottom) || (A.Bottom >= B.Top && A.Bottom <= B.Bottom);
}

bool HorzOverlap(const TRect& A, const TRect& B) {
  return (A.Left >= B.Left && A.Left <= B.Right) || (A.Right >= B.Left && A.Right <= B.Right);
}

std::int32_t NegAbs(std::int32_t X) { return X > 0 ? -X : X; }

std::int32_t PaddleDeflection(std::int32_t Offset) {
  // 6 - 4/|o| with the sign of o, rounded to the nearest whole step. The one
  // halfway value, 5.5 at |o| = 8, goes to the even neighbour, 6. In 64 bits,
  // so that no offset an int32 can hold overflows.
  const std::int64_t A = Offset < 0 ? -std::int64_t(Offset) : std::int64_t(Offset);
  const std::int64_t Numerator = 6 * A - 4;  // over A
  std::int64_t Steps = Numerator / A;
  const std::int64_t TwiceRest = 2 * (Numerator % A);
  if (TwiceRest > A || (TwiceRest == A && Steps % 2 != 0)) Steps++;
  return std::int32_t(Offset < 0 ? -Steps : Steps);
}
