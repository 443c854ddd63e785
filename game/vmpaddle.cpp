// The paddle, the mouse and the keys: steering, launching, flipping, and
// the paddle's kind.
#include "vmprocs.h"

#include "vmshared.h"

void PlaceBallOnPaddle() {
  const TPaddle& P = CurrentPaddle();
  TRect& B = Ball.BallRect;
  B.Left = P.Bounds.Left + P.Width / 2 - 5;
  B.Top = P.Bounds.Top - 10;
  B.Right = B.Left + 10;
  B.Bottom = P.Bounds.Top;
}

void PaintBox1MouseMove(int X, int) {
  if (Game.GameMode != gmPlaying) return;
  TPaddle& P = CurrentPaddle();
  if (X == P.Bounds.Left) return;
  const int OldCentre = P.Bounds.Left + P.Width / 2;
  ErasePaddle();
  const int Half = P.Sprite->Width() / 2;
  const int H = P.Sprite->Height();
  if (X < Half) X = Half;
  if (X > FieldRect.Right - Half) X = FieldRect.Right - Half;
  P.Bounds = Rect(X - Half, FieldRect.Bottom - H - 2, X + Half, FieldRect.Bottom - 2);
  DrawPaddle();
  if (Ball.BallLaunched) return;
  // The resting ball rides along and leaves the way the paddle last moved.
  EraseBall();
  PlaceBallOnPaddle();
  if (X < OldCentre) Ball.BallDX = NegAbs(5);
  if (X > OldCentre) Ball.BallDX = 5;
  DrawBall();
}

void NudgePaddle(int Pixels) {
  if (Pixels == 0) return;
  const TPaddle& P = CurrentPaddle();
  // Where the mouse would stand over the paddle as it stands now.
  const int X = P.Bounds.Left + P.Sprite->Width() / 2;
  PaintBox1MouseMove(X + Pixels, 0);
}

void PaintBox1MouseDown(TMouseButton Button, int, int) {
  if (Game.GameMode != gmPlaying) return;
  switch (Button) {
    case TMouseButton::mbLeft:
      Ball.BallLaunched = true;
      break;
    case TMouseButton::mbRight:
      DoFlip();
      break;
    case TMouseButton::mbMiddle:
      break;
  }
}

void DoFlip() {
  if (!Ball.BallLaunched) return;
  if (Game.Flips <= 0) return;
  Game.Flips--;
  Ball.BallDY = -Ball.BallDY;
  UpdateHud();
}

void SetPaddle(TPaddleKind Kind) {
  ErasePaddle();
  const TPaddleKind Old = Game.PaddleKind;
  Game.PaddleKind = Kind;
  const TRect& From = Paddles[Old].Bounds;
  Paddles[Kind].Bounds = Rect(From.Left, From.Top, From.Left + Paddles[Kind].Width, From.Top + 15);
  DrawPaddle();
}
