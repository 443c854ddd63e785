// Capsules: released by a destroyed brick, caught with the paddle, and the
// lasting effects they bring.
#include "vmprocs.h"

#include "SysUtils.h"
#include "vmSound.h"
#include "vmshared.h"

namespace {

// A falling capsule is held against the paddle once its bottom edge is this
// close to the floor.
constexpr int CatchZone = 15;
constexpr int BonusPoints = 1000;
constexpr int MaxFlips = 99;

}  // namespace

void TrySpawnCapsule(std::int32_t Column, std::int32_t Row) {
  // Only a brick with nothing below it in its column releases a capsule.
  for (int r = Row; r < BrickRows; r++)
    if (Bricks[Column][r].Hits != -1) return;
  // The draw is made even while a capsule falls, so the sequence of random
  // numbers does not depend on it.
  if (Random(100) > 95) return;
  if (Capsule.Active) return;
  const TRect& B = Bricks[Column][Row].Bounds;
  const int W = CapsuleSprite->Width();
  Capsule.Bounds.Top = B.Bottom;
  Capsule.Bounds.Bottom = B.Bottom + 15;
  Capsule.Bounds.Left = B.Left + 17 - W / 2;
  Capsule.Bounds.Right = Capsule.Bounds.Left + W;
  int Kind;
  do Kind = Random(8);
  while (Kind == 0);
  Capsule.Kind = std::uint8_t(Kind);
  Capsule.Active = true;
  DrawCapsule(Capsule);
}

void UpdateCapsule() {
  const int FB = FieldRect.Bottom;
  if (Capsule.Bounds.Bottom <= FB - CatchZone) return;
  if (Capsule.Bounds.Top > FB) {
    EraseRect(Capsule.Bounds);
    Capsule.Active = false;
    DrawPaddle();
    return;
  }
  TRect Common;
  if (!IntersectRect(Common, Capsule.Bounds, CurrentPaddle().Bounds)) return;

  ErasePaddle();
  EraseRect(Capsule.Bounds);
  Capsule.Active = false;
  EndEffect(Game.ActiveEffect);
  Game.ActiveEffect = 0;
  switch (Capsule.Kind) {
    case puBonus:
      Game.Score += BonusPoints;
      break;
    case puNextLevel:
      LevelCompleted();
      return;
    case puGlue:
      Game.ActiveEffect = puGlue;
      SetPaddle(pkGlue);
      break;
    case puFlip:
      Game.Flips++;
      if (Game.Flips > MaxFlips) Game.Flips = MaxFlips;
      break;
    case puFloor:
      Game.ActiveEffect = puFloor;
      DrawFloorLine();
      break;
    case puSmall:
      Game.ActiveEffect = puSmall;
      SetPaddle(pkSmall);
      break;
    case puLarge:
      Game.ActiveEffect = puLarge;
      SetPaddle(pkLarge);
      break;
    default:
      break;
  }
  PlaySfx(sfxPowerUp);
  UpdateHud();
  DrawPaddle();
}

void EndEffect(std::uint8_t Kind) {
  switch (Kind) {
    case puGlue:
    case puSmall:
    case puLarge:
      SetPaddle(pkNormal);
      break;
    case puFloor:
      EraseFloorLine();
      break;
    default:
      break;
  }
}

std::string EffectLetter(std::uint8_t Kind) {
  static const char* const Letters[8] = {"", "B", "N", "G", "F", "A", "S", "L"};
  return Kind < 8 ? Letters[Kind] : "?";
}

void CollectA1Click() {
  Capsule.Kind = puFloor;
  const int H = CapsuleSprite->Height();
  const int W = CapsuleSprite->Width();
  const TRect& P = CurrentPaddle().Bounds;
  Capsule.Bounds = Rect(P.Left, P.Top - H, P.Left + W, P.Top + H);
  Capsule.Active = true;
}
