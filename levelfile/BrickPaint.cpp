/*
 * Builds a brick in layers, later strokes over earlier ones, and returns once its kind needs no
 * more.
 */
#include "BrickPaint.h"

namespace LevelFile {

void DrawLevelBrick(TCanvas& C, const TRect& Cell, TColor Color, TBrickKind Kind) {
  if (Kind == TBrickKind::bkNone) return;
  const int L = Cell.Left, T = Cell.Top, R = Cell.Right, B = Cell.Bottom;
  C.Pen.Color = Color;
  C.Brush.Color = Color;
  C.Rectangle(Cell);
  C.Pen.Color = clBlack;
  C.MoveTo(R - 1, T);
  C.LineTo(R - 1, B - 1);
  C.LineTo(L, B - 1);
  C.Pen.Color = clWhite;
  C.MoveTo(R, T);
  C.LineTo(L, T);
  C.LineTo(L, B);
  if (Kind == TBrickKind::bkColoured) return;
  C.Pen.Width = 2;
  C.MoveTo(L + 1, T + 1);
  C.LineTo(R - 1, B - 1);
  C.MoveTo(R - 1, T + 1);
  C.LineTo(L + 1, B - 1);
  // The bevel sets no width itself, so the pen must be 1 again for the diagonal and the next
  // brick.
  C.Pen.Width = 1;
  if (Kind != TBrickKind::bkDiagonal) return;
  C.Pen.Color = clBlack;
  C.MoveTo(L, T);
  C.LineTo(R, B);
}

}  // namespace LevelFile
