// Drawing the field: the bricks, the sprites, the floor line and the
// field's paint, in three layers (vmconstvar.h) and on the view's canvas.
#include "vmprocs.h"

#include "vmkeep.h"
#include "vmwords.h"

#include "vmshared.h"

#include "BrickPaint.h"

#include <algorithm>

namespace {

// A sprite is put down in two raster operations: the mask punches a black
// hole where the sprite is opaque, the sprite is then or-ed into it.
void ComposeSprite(TBitmap& Sprite, TBitmap& Mask, const TRect& D) {
  TCanvas& Frame = FrameLayer->Canvas();
  const TRect S = Sprite.Canvas().ClipRect();
  Frame.CopyMode = SRCAND;
  Frame.CopyRect(D, Mask.Canvas(), S);
  Frame.CopyMode = SRCPAINT;
  Frame.CopyRect(D, Sprite.Canvas(), S);
}

}  // namespace

TCanvas& ScreenCanvas() { return View->FieldCanvas(); }

void PaintBrick(TCanvas& Field, const TRect& Cell, TColor Color, LevelFile::TBrickKind Kind) {
  // The lines reach past the cell (the bevel's top line by a pixel, the
  // wide cross by a row and a column); only the cell is the brick's, and
  // nothing is drawn later below the last row to cover what falls there.
  Field.SetClipRect(Cell);
  LevelFile::DrawLevelBrick(Field, Cell, Color, Kind);
  Field.ResetClipRect();
}

void DrawBrick(std::int32_t Column, std::int32_t Row) {
  const TBrick& B = Bricks[Column][Row];
  const TRect Cell = B.Bounds;
  TCanvas& Field = FieldLayer->Canvas();
  if (B.Hits != -1 || B.Solid) {
    // The level gives "C" 11 hits and "T" 10; both are solid.
    const auto Kind = !B.Solid       ? LevelFile::TBrickKind::bkColoured
                      : B.Hits == 10 ? LevelFile::TBrickKind::bkDiagonal
                                     : LevelFile::TBrickKind::bkCross;
    PaintBrick(Field, Cell, B.Color, Kind);
  } else {
    Field.CopyRect(Cell, BackLayer->Canvas(), Cell);
  }
  // A capsule released earlier in the same brick scan leaves the frame in
  // SRCPAINT; the cell must replace what the frame held, not mix with it.
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  FrameLayer->Canvas().CopyRect(Cell, Field, Cell);
  ScreenCanvas().CopyRect(Cell, Field, Cell);
}

void DrawPaddle() {
  TPaddle& P = CurrentPaddle();
  const TRect D = P.Bounds;
  ComposeSprite(*P.Sprite, *P.Mask, D);
  FrameLayer->Canvas().CopyMode = SRCCOPY;
  ScreenCanvas().CopyRect(D, FrameLayer->Canvas(), D);
}

void DrawBall() {
  const TRect D = Ball.BallRect;
  ComposeSprite(*BallSprite, *BallMask, D);
  ScreenCanvas().CopyRect(D, FrameLayer->Canvas(), D);
}

void DrawCapsule(const TCapsule& C) {
  const TCapsule Copy = C;
  const TRect D = Copy.Bounds;
  ComposeSprite(*CapsuleSprite, *CapsuleMask, D);
  const std::string Letter = EffectLetter(Copy.Kind);
  TCanvas& Frame = FrameLayer->Canvas();
  Frame.Brush.Color = clBlue;
  Frame.Font.Name = "Arial";
  Frame.Font.Color = clBlack;
  Frame.Font.Bold = Frame.Font.Italic = Frame.Font.Underline = Frame.Font.StrikeOut = false;
  Frame.Font.Size = 8;
  const int TW = Frame.TextWidth(Letter);
  const int TH = Frame.TextHeight(Letter);
  // Centred on the capsule picture's own size, placed at the capsule's corner.
  const int W = CapsuleSprite->Width(), H = CapsuleSprite->Height();
  Frame.TextOut(W / 2 - TW / 2 + D.Left, H / 2 - TH / 2 + D.Top, Letter);
  ScreenCanvas().CopyRect(D, Frame, D);
}

void EraseRect(const TRect& R) {
  const TRect Copy = R;
  TCanvas& Frame = FrameLayer->Canvas();
  Frame.CopyMode = SRCCOPY;
  Frame.CopyRect(Copy, FieldLayer->Canvas(), Copy);
  ScreenCanvas().CopyRect(Copy, Frame, Copy);
}

void ErasePaddle() { EraseRect(CurrentPaddle().Bounds); }

void EraseBall() { EraseRect(Ball.BallRect); }

void DrawFloorLine() {
  const int FB = FieldRect.Bottom, FR = FieldRect.Right;
  for (TCanvas* C : {&FieldLayer->Canvas(), &FrameLayer->Canvas(), &ScreenCanvas()}) {
    C->Pen.Color = clSilver;
    C->MoveTo(0, FB - 1);
    C->LineTo(FR, FB - 1);
    C->MoveTo(0, FB - 2);
    C->LineTo(FR, FB - 2);
  }
}

void EraseFloorLine() {
  const TRect R = Rect(0, FieldRect.Bottom - 2, FieldRect.Right, FieldRect.Bottom);
  for (TCanvas* C : {&FieldLayer->Canvas(), &FrameLayer->Canvas(), &ScreenCanvas()})
    C->CopyRect(R, BackLayer->Canvas(), R);
}

void RebuildField() {
  const TRect All = FieldRect;
  FieldLayer->Canvas().CopyRect(All, BackLayer->Canvas(), All);
  FrameLayer->Canvas().CopyRect(All, BackLayer->Canvas(), All);
  for (int r = 0; r < BrickRows; r++)
    for (int c = 0; c < BrickCols; c++) DrawBrick(c, r);
  ScreenCanvas().CopyRect(All, FrameLayer->Canvas(), All);
  DrawPaddle();
  DrawBall();
}

void PaintBox1Paint() {
  TCanvas& Screen = ScreenCanvas();
  const TRect C = Screen.ClipRect();
  // A banner is drawn whole, also when only part of it is asked for: its
  // word is drawn over what lies under it all.
  auto Banner = [&](TBitmap& Picture, void (*Word)(TCanvas&, TPoint)) {
    const TRect R = BannerRect(Picture);
    Screen.ResetClipRect();
    Screen.CopyRect(R, FrameLayer->Canvas(), R);
    Screen.Draw(R.Left, R.Top, Picture);
    Word(Screen, TPoint{R.Left, R.Top});
  };
  switch (Game.GameMode) {
    case gmIdle:
      if (LogoImage) {
        Screen.CopyRect(C, LogoImage->Canvas(), C);
        // The logo comes without its words, drawn over it whole.
        Screen.ResetClipRect();
        for (const TRect& R : {Rect(0, 250, FieldWidth, 295), Rect(0, 458, FieldWidth, 492)})
          Screen.CopyRect(R, LogoImage->Canvas(), R);
        DrawTitleWords(Screen, TPoint{0, 0}, LogoImage->Width());
      }
      DrawKeptGameLine();
      break;
    case gmPlaying:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      DrawLevelIntro();
      break;
    case gmPaused:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      Banner(*PausedImage, DrawPausedWord);
      break;
    case gmGameOver:
      Screen.CopyRect(C, FrameLayer->Canvas(), C);
      Banner(*GameOverImage, DrawGameOverWord);
      break;
  }
}

namespace {

// The plate under the level's name: the colour of a brick, and its text.
constexpr TColor IntroPlate = clNavy;
constexpr int IntroMargin = 10;
// Below the rows where levels mostly keep their bricks, above the paddle.
constexpr int IntroCentreY = 405;

void IntroFont(TCanvas& C, bool First) {
  C.Font.Name = "Arial";
  C.Font.Color = First ? clYellow : clWhite;
  C.Font.Bold = First;
  C.Font.Italic = C.Font.Underline = C.Font.StrikeOut = false;
  C.Font.Size = First ? 14 : 10;
}

}  // namespace

TRect LevelIntroRect() {
  if (LevelIntro.empty() || !View) return {};
  TCanvas& C = ScreenCanvas();
  int W = 0, H = 0;
  for (std::size_t i = 0; i < LevelIntro.size(); i++) {
    IntroFont(C, i == 0);
    W = std::max(W, C.TextWidth(LevelIntro[i]));
    H += C.TextHeight(LevelIntro[i]) + 2;
  }
  W = std::min(W + 2 * IntroMargin, FieldWidth - 2 * IntroMargin);
  H += 2 * IntroMargin;
  const int Left = FieldWidth / 2 - W / 2, Top = IntroCentreY - H / 2;
  return Rect(Left, Top, Left + W, Top + H);
}

void DrawLevelIntro() {
  if (LevelIntro.empty() || Game.GameMode != gmPlaying) return;
  TCanvas& C = ScreenCanvas();
  const TRect Plate = LevelIntroRect();
  PaintBrick(C, Plate, IntroPlate, LevelFile::TBrickKind::bkColoured);
  std::vector<TPlateLine> Lines;
  int Y = Plate.Top + IntroMargin;
  for (std::size_t i = 0; i < LevelIntro.size(); i++) {
    IntroFont(C, i == 0);
    Lines.push_back({LevelIntro[i], C.Font.Size, C.Font.Bold, C.Font.Color, Y});
    Y += C.TextHeight(LevelIntro[i]) + 2;
  }
  DrawPlateLines(C, swIntro, Plate, FieldWidth / 2, Plate.Width() - 2 * IntroMargin, Lines);
}

TRect BannerRect(const TBitmap& Picture) {
  const int Left = FieldWidth / 2 - Picture.Width() / 2, Top = 165;
  return Rect(Left, Top, Left + Picture.Width(), Top + Picture.Height());
}
