#include "vmepaint.h"

#include "vmeprocs.h"
#include "vmeundo.h"
#include "vmevars.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

namespace LevEdit {

namespace {

bool Mirrored = false;

// The cell under a grid point; none off the grid.
std::optional<std::pair<int, int>> CellUnder(int X, int Y) {
  if (X < 0 || Y < 0 || X >= GridCols * CellWidth || Y >= GridRows * CellHeight) return {};
  return std::pair{X / CellWidth, Y / CellHeight};
}

// A stroke being made: what it puts into cells, and the cells it changed so
// far, for its step.
struct TStroke {
  const char* Caption;
  TCell Cell;
  std::vector<TCellChange> Changes;
  int X = 0, Y = 0;  // where the pointer was last
  bool Fill = false;
  TMouseButton Button = TMouseButton::mbLeft;
  std::pair<int, int> From{0, 0};  // a fill's first corner
};
std::optional<TStroke> Stroke;

void PutOne(TStroke& S, int Col, int Row) {
  const auto Seen = std::find_if(S.Changes.begin(), S.Changes.end(), [&](const TCellChange& C) {
    return C.Col == Col && C.Row == Row;
  });
  if (Seen == S.Changes.end())
    S.Changes.push_back({Col, Row, Doc.Cells[Col][Row], S.Cell, StampPatch(Col, Row)});
  else if (Seen->After == S.Cell)
    return;  // already painted by this stroke
  else
    Seen->After = S.Cell;
  Doc.Cells[Col][Row] = S.Cell;
  // Painted even when it holds what it held: the neighbours' bevels reach
  // into the cell, and a stamp shows the brick whole.
  DrawCell(Col, Row);
  const TRect R = CellRect(Col, Row);
  View->RepaintGrid(Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1));
}

// The cell and, while Mirror is on, its mirror cell.
void Put(TStroke& S, int Col, int Row) {
  PutOne(S, Col, Row);
  const int Mirror = GridCols - 1 - Col;
  if (Mirrored && Mirror != Col) PutOne(S, Mirror, Row);
}

void Finish(TStroke& S) {
  RecordCells(S.Caption, std::move(S.Changes));
  UpdateCaption();
}

void PaintTo(TStroke& S, int X, int Y) {
  for (const auto& [Col, Row] : CellsCrossed(S.X, S.Y, X, Y)) Put(S, Col, Row);
  S.X = X;
  S.Y = Y;
  UpdateCaption();
}

}  // namespace

std::vector<std::pair<int, int>> CellsCrossed(int X0, int Y0, int X1, int Y1) {
  // Half-pixel steps along the move: no cell it passes over is missed, however
  // fast the pointer went.
  std::vector<std::pair<int, int>> Cells;
  std::optional<std::pair<int, int>> Last = CellUnder(X0, Y0);
  const int Steps = 2 * std::max(std::abs(X1 - X0), std::abs(Y1 - Y0));
  for (int I = 1; I <= Steps; I++) {
    const double T = double(I) / Steps;
    const auto Cell =
        CellUnder(int(std::floor(X0 + (X1 - X0) * T)), int(std::floor(Y0 + (Y1 - Y0) * T)));
    if (Cell && Cell != Last) Cells.push_back(*Cell);
    Last = Cell;
  }
  return Cells;
}

void StampCell(int Col, int Row) {
  TStroke S{QT_TRANSLATE_NOOP("vmeundo", "Stamp"), Brush, {}};
  Put(S, Col, Row);
  Finish(S);
}

void GridMouseDown(TMouseButton Button, bool Shift, int X, int Y) {
  if (Stroke || Button == TMouseButton::mbMiddle) return;
  const bool Erase = Button == TMouseButton::mbRight;
  // The step's name in the Edit menu (vmeundo translates it).
  Stroke = TStroke{Erase   ? QT_TRANSLATE_NOOP("vmeundo", "Erase")
                   : Shift ? QT_TRANSLATE_NOOP("vmeundo", "Fill")
                           : QT_TRANSLATE_NOOP("vmeundo", "Paint"),
                   Erase ? PaletteEntry(0, 0) : Brush,
                   {},
                   X,
                   Y,
                   Shift,
                   Button};
  const auto Cell = CellUnder(X, Y);
  if (Shift) {
    if (!Cell) {
      Stroke.reset();
      return;
    }
    Stroke->From = *Cell;
    return;
  }
  if (Cell) Put(*Stroke, Cell->first, Cell->second);
  UpdateCaption();
}

void GridMouseMove(int X, int Y) {
  if (!Stroke || Stroke->Fill) return;
  PaintTo(*Stroke, X, Y);
}

void GridMouseUp(TMouseButton Button, int X, int Y) {
  if (!Stroke || Button != Stroke->Button) return;
  TStroke S = std::move(*Stroke);
  Stroke.reset();
  if (S.Fill) {
    // Released off the grid, the edge nearest the pointer counts.
    const int Col = std::clamp(X, 0, GridCols * CellWidth - 1) / CellWidth;
    const int Row = std::clamp(Y, 0, GridRows * CellHeight - 1) / CellHeight;
    const auto [FromCol, FromRow] = S.From;
    for (int r = std::min(Row, FromRow); r <= std::max(Row, FromRow); r++)
      for (int c = std::min(Col, FromCol); c <= std::max(Col, FromCol); c++) Put(S, c, r);
  } else {
    PaintTo(S, X, Y);
  }
  Finish(S);
}

bool MirrorOn() { return Mirrored; }

void SetMirror(bool On) { Mirrored = On; }

}  // namespace LevEdit
