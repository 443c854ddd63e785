/*
 * Keeps the grid as pixels on Picture and copies them to the screen in paintEvent, which lays the
 * current cell's frame over the copy. Drawn links the two halves: code that draws ahead of a paint
 * records its area there, and paintEvent runs DrawArea for just the part of the exposed region
 * that Drawn lacks. Mouse, keyboard and program changes of the current cell meet in MoveCurrent,
 * which redraws the old and new cells; its callers decide whether Click follows. Painting is set
 * while DrawArea works, so that the grid's own strokes are not taken for drawing by the program.
 */
#include "Grids.h"

#include "Dialogs.h"

#include "QtText.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr TColor GridColor = clWhite;  // behind the cells and past the last one
constexpr TColor LineColor = clSilver;

// The pixels on the edge of R, once each, in order round it: the top from
// left to right, the right side downwards, the bottom from right to left,
// the left side upwards.
std::vector<QPoint> Ring(const TRect& R) {
  // A 3 x 2 rectangle at the origin gives three points along the top, one on the right, two along
  // the bottom and none on the left: six in all.
  std::vector<QPoint> Points;
  const int L = R.Left, T = R.Top, Rt = R.Right - 1, B = R.Bottom - 1;
  if (Rt < L || B < T) return Points;
  for (int X = L; X <= Rt; X++) Points.emplace_back(X, T);
  for (int Y = T + 1; Y <= B; Y++) Points.emplace_back(Rt, Y);
  // A ring one pixel high is its top row alone; without this test the bottom walk would list that
  // row again. The test on Rt does the same for a ring one pixel wide.
  if (B > T)
    for (int X = Rt - 1; X >= L; X--) Points.emplace_back(X, B);
  if (Rt > L)
    for (int Y = B - 1; Y > T; Y--) Points.emplace_back(L, Y);
  return Points;
}

TRect Inflated(const TRect& R, int By) {
  return Rect(R.Left - By, R.Top - By, R.Right + By, R.Bottom + By);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* Parent, int Left, int Top, int Width, int Height)
    : QWidget(Parent) {
  setGeometry(Left, Top, Width, Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Picture.SetSize(Width, Height);
  Picture.SetPixelFormat(TPixelFormat::pf32bit);
  // What the program draws straight on the canvas is added to Drawn, so the next paint shows it
  // instead of drawing over it through OnDrawCell.
  Canvas().OnChange = [this](const TRect& R) {
    // The grid's own drawing is shown by whoever asked for it; before the
    // grid is first shown everything is exposed and drawn then.
    if (Painting || !isVisible()) return;
    const QRect Q(R.Left, R.Top, R.Width(), R.Height());
    Drawn += Q;
    update(Q);
  };
}

void TStringGrid::SetColCount(int Value) {
  Cols = std::max(1, Value);
  // The current cell is pulled back inside a smaller grid without OnClick: going from 5 columns to
  // 3 moves column 4 to column 2.
  CurCol = std::min(CurCol, Cols - 1);
  Invalidate();
}

void TStringGrid::SetRowCount(int Value) {
  Rows = std::max(1, Value);
  CurRow = std::min(CurRow, Rows - 1);
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int Value) {
  ColWidth = std::max(1, Value);
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int Value) {
  RowHeight = std::max(1, Value);
  Invalidate();
}

void TStringGrid::SetGridLineWidth(int Value) {
  LineWidth = std::max(0, Value);
  Invalidate();
}

// Right and Bottom are exclusive. With the default sizes, cell (2, 1) starts at (2 * 65, 1 * 25)
// and is the rectangle 130, 25, 194, 49.
TRect TStringGrid::CellRect(int ACol, int ARow) const {
  const int X = ACol * (ColWidth + LineWidth);
  const int Y = ARow * (RowHeight + LineWidth);
  return Rect(X, Y, X + ColWidth, Y + RowHeight);
}

void TStringGrid::SetMarksSelection(bool Value) {
  if (Value == MarkSelection) return;
  MarkSelection = Value;
  ShowFrame();
}

bool TStringGrid::CellAt(int X, int Y, int& ACol, int& ARow) const {
  // Division rounds towards zero, so without this test a point at -1 would count as column 0.
  if (X < 0 || Y < 0) return false;
  // The setters keep widths at 1 or more and lines at 0 or more, so the divisor is at least 1. By
  // default X = 64, the line, gives column 0 and X = 65 gives column 1.
  const int C = X / (ColWidth + LineWidth);
  const int R = Y / (RowHeight + LineWidth);
  if (C >= Cols || R >= Rows) return false;
  ACol = C;
  ARow = R;
  return true;
}

void TStringGrid::SetCurrentCell(int ACol, int ARow) {
  if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows)
    throw std::out_of_range("Grid index out of range");
  if (MoveCurrent(ACol, ARow)) Click();
}

bool TStringGrid::MoveCurrent(int ACol, int ARow) {
  if (ACol == CurCol && ARow == CurRow) return false;
  const int OldCol = CurCol;
  const int OldRow = CurRow;
  // Called before and after the move, because ShowFrame works from CurCol and CurRow: first the
  // old frame's place is repainted, then the new one's.
  ShowFrame();
  CurCol = ACol;
  CurRow = ARow;
  // The old cell is redrawn after CurCol and CurRow have changed, so OnDrawCell gets it with
  // Selected false.
  RedrawCell(OldCol, OldRow);
  RedrawCell(CurCol, CurRow);
  ShowFrame();
  return true;
}

void TStringGrid::Click() {
  if (OnClick) Guarded(OnClick);
}

void TStringGrid::DrawArea(const TRect& R) {
  TCanvas& C = Canvas();
  const int GridWidth = Cols * (ColWidth + LineWidth);
  const int GridHeight = Rows * (RowHeight + LineWidth);
  Painting = true;
  C.SetClipRect(R);
  C.Brush.Color = GridColor;
  C.FillRect(Rect(GridWidth, 0, Picture.Width(), Picture.Height()));
  C.FillRect(Rect(0, GridHeight, GridWidth, Picture.Height()));
  if (LineWidth > 0) {
    C.Brush.Color = LineColor;
    for (int Col = 0; Col < Cols; ++Col) {
      const int X = CellRect(Col, 0).Right;
      if (X < R.Right && X + LineWidth > R.Left) C.FillRect(Rect(X, 0, X + LineWidth, GridHeight));
    }
    for (int Row = 0; Row < Rows; ++Row) {
      const int Y = CellRect(0, Row).Bottom;
      if (Y < R.Bottom && Y + LineWidth > R.Top) C.FillRect(Rect(0, Y, GridWidth, Y + LineWidth));
    }
  }
  const int ColSpan = ColWidth + LineWidth;
  const int RowSpan = RowHeight + LineWidth;
  const int FirstCol = std::max(0, R.Left / ColSpan);
  const int FirstRow = std::max(0, R.Top / RowSpan);
  // R.Right is exclusive, hence the - 1. For R from 60 to 70 and a span of 65, the columns run
  // from 60 / 65 = 0 to 69 / 65 = 1.
  const int LastCol = std::min(Cols - 1, (R.Right - 1) / ColSpan);
  const int LastRow = std::min(Rows - 1, (R.Bottom - 1) / RowSpan);
  Guarded([&] {
    for (int Row = FirstRow; Row <= LastRow; ++Row)
      for (int Col = FirstCol; Col <= LastCol; ++Col) {
        const TRect Cell = CellRect(Col, Row);
        TRect Clip;
        // The range counts a cell together with the line after it, so R may touch just the line;
        // such a cell is skipped.
        if (!IntersectRect(Clip, Cell, R)) continue;
        C.SetClipRect(Clip);
        // Set again for each cell, since the handler may have left another brush colour behind.
        C.Brush.Color = GridColor;
        if (!OnDrawCell) {
          C.FillRect(Cell);
          continue;
        }
        TGridDrawState State;
        State.Selected = Col == CurCol && Row == CurRow;
        State.Focused = State.Selected && hasFocus();
        OnDrawCell(Col, Row, Cell, State);
      }
  });
  C.ResetClipRect();
  Painting = false;
}

void TStringGrid::RedrawCell(int ACol, int ARow) {
  const TRect R = CellRect(ACol, ARow);
  DrawArea(R);
  // A hidden grid is drawn on the picture but not recorded in Drawn; showing it exposes the whole
  // grid anyway.
  if (!isVisible()) return;
  const QRect Q(R.Left, R.Top, R.Width(), R.Height());
  Drawn += Q;
  update(Q);
}

void TStringGrid::Invalidate() {
  // Forgetting what was drawn makes the next paint draw the whole exposed area anew, with the
  // changed sizes.
  Drawn = QRegion();
  update();
}

void TStringGrid::Repaint() {
  DrawArea(Rect(0, 0, Picture.Width(), Picture.Height()));
  // Marks the whole widget as done, so the coming paint copies the picture without asking
  // OnDrawCell a second time.
  Drawn = QRegion(rect());
  update();
}

void TStringGrid::RepaintArea(const TRect& R) {
  TRect Area;
  if (!IntersectRect(Area, R, Rect(0, 0, Picture.Width(), Picture.Height()))) return;
  DrawArea(Area);
  if (!isVisible()) return;
  const QRect Q(Area.Left, Area.Top, Area.Width(), Area.Height());
  Drawn += Q;
  update(Q);
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
  // Cells drawn since the last paint are already on the picture; the rest
  // was exposed and is drawn now.
  const QRegion Exposed = Event->region() - Drawn;
  // QRect's right() and bottom() are the last pixels inside, while TRect's edges lie one past
  // them.
  for (const QRect& Q : Exposed) DrawArea(Rect(Q.left(), Q.top(), Q.right() + 1, Q.bottom() + 1));
  Drawn = QRegion();
  QPainter Painter(this);
  const QImage Image = Picture.AsQImage();
  for (const QRect& Q : Event->region()) Painter.drawImage(Q, Image, Q);
  PaintFrame(Painter);
}

void TStringGrid::PaintFrame(QPainter& Painter) {
  const bool Focused = hasFocus();
  if (!Focused && !MarkSelection) return;
  const QImage Image = Picture.AsQImage();
  const QRect Bounds = Image.rect();
  const auto Invert = [&](const QPoint& P) {
    // The ring outside a cell in the first column or row lies at -1, off the picture, where there
    // is no pixel to read.
    if (!Bounds.contains(P)) return;
    // The colour is read from the picture, not the screen, so inverting a point twice does not
    // cancel out. Silver C0C0C0 becomes 3F3F3F.
    Painter.setPen(QColor::fromRgb(Image.pixel(P) ^ 0x00FFFFFFu));
    Painter.drawPoint(P);
  };
  const TRect Cell = CellRect(CurCol, CurRow);
  if (MarkSelection)
    for (int Inset : {-1, 0, 1})
      for (const QPoint& P : Ring(Inflated(Cell, -Inset))) Invert(P);
  if (!Focused) return;
  // The solid rings lie one pixel outside the cell, on its edge and one pixel inside, so the dots
  // move in to the next ring. Taking every second point of the ordered ring carries the pattern
  // round the corners: a 64 x 24 cell has 172 edge points and gets 86 dots.
  const std::vector<QPoint> Dots = Ring(Inflated(Cell, MarkSelection ? -2 : 0));
  for (std::size_t I = 0; I < Dots.size(); I += 2) Invert(Dots[I]);
}

namespace {

bool ButtonOf(Qt::MouseButton Button, TMouseButton& Out) {
  switch (Button) {
    case Qt::LeftButton:
      Out = TMouseButton::mbLeft;
      return true;
    case Qt::RightButton:
      Out = TMouseButton::mbRight;
      return true;
    case Qt::MiddleButton:
      Out = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

}  // namespace

void TStringGrid::mousePressEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  int C, R;
  if (OnMouseDown) {
    TMouseButton Button;
    // While one button is held, presses of others are dropped, so a press and its release stay
    // paired through Held.
    if (Holding || !ButtonOf(Event->button(), Button)) return;
    Holding = true;
    Held = Button;
    // Moved first, so the handler already finds the pressed cell in Col and Row.
    if (CellAt(P.x(), P.y(), C, R)) MoveCurrent(C, R);
    const bool Shift = Event->modifiers() & Qt::ShiftModifier;
    Guarded([&] { OnMouseDown(Button, Shift, P.x(), P.y()); });
    return;
  }
  if (Event->button() != Qt::LeftButton) return;
  if (!CellAt(P.x(), P.y(), C, R)) return;
  Selecting = true;
  // No Click yet: it waits for the release, however many cells the pointer crosses.
  MoveCurrent(C, R);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event) {
  if (!Selecting && !Holding) return;
  const QPoint P = Event->position().toPoint();
  int C, R;
  if (CellAt(P.x(), P.y(), C, R)) MoveCurrent(C, R);
  if (Holding && OnMouseMove) Guarded([&] { OnMouseMove(P.x(), P.y()); });
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event) {
  if (Holding) {
    TMouseButton Button;
    if (!ButtonOf(Event->button(), Button) || Button != Held) return;
    // Cleared before the handler runs, so a press arriving during OnMouseUp is accepted.
    Holding = false;
    const QPoint P = Event->position().toPoint();
    if (OnMouseUp) Guarded([&] { OnMouseUp(Button, P.x(), P.y()); });
    return;
  }
  if (Event->button() != Qt::LeftButton || !Selecting) return;
  Selecting = false;
  // Released off the cells, the last cell the pointer was over counts.
  const QPoint P = Event->position().toPoint();
  int C, R;
  if (CellAt(P.x(), P.y(), C, R)) MoveCurrent(C, R);
  // Runs even if the cell did not change, so clicking the current cell again raises OnClick,
  // unlike setting it from the program.
  Click();
}

void TStringGrid::keyPressEvent(QKeyEvent* Event) {
  int C = CurCol, R = CurRow;
  switch (Event->key()) {
    case Qt::Key_Left:
      C = std::max(0, C - 1);
      break;
    case Qt::Key_Right:
      C = std::min(Cols - 1, C + 1);
      break;
    case Qt::Key_Up:
      R = std::max(0, R - 1);
      break;
    case Qt::Key_Down:
      R = std::min(Rows - 1, R + 1);
      break;
    default:
      QWidget::keyPressEvent(Event);
      return;
  }
  // At an edge the clamped step equals the current cell, MoveCurrent returns false and OnClick
  // stays silent.
  if (MoveCurrent(C, R)) Click();
}

void TStringGrid::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  ShowFrame();
}

void TStringGrid::focusOutEvent(QFocusEvent* Event) {
  QWidget::focusOutEvent(Event);
  ShowFrame();
}

void TStringGrid::ShowFrame() {
  // The frame is drawn on the screen only: the next paint shows the picture
  // under it again, with the frame over it where it now belongs.
  const TRect R = Inflated(CellRect(CurCol, CurRow), 1);
  // The area is not added to Drawn, so a cell not drawn since the last paint goes through
  // OnDrawCell again, which gives it the new Focused state after a focus change.
  update(QRect(R.Left, R.Top, R.Width(), R.Height()));
}

std::string TStringGrid::HintAt(int X, int Y) const {
  int C, R;
  if (!OnHint || !CellAt(X, Y, C, R)) return {};
  // A grid line between two cells is no cell's.
  const TRect Cell = CellRect(C, R);
  // CellAt gives a line to the cell before it, so by default X = 64 is column 0 there but is at
  // Cell.Right here and has no hint.
  if (X >= Cell.Right || Y >= Cell.Bottom) return {};
  return OnHint(C, R);
}

bool TStringGrid::event(QEvent* Event) {
  if (Event->type() != QEvent::ToolTip) return QWidget::event(Event);
  const auto* Help = static_cast<QHelpEvent*>(Event);
  const std::string Hint = HintAt(Help->pos().x(), Help->pos().y());
  int C = 0, R = 0;
  // HintAt returns just the text, so CellAt is asked again for the cell whose rectangle bounds the
  // tip.
  if (Hint.empty() || !CellAt(Help->pos().x(), Help->pos().y(), C, R)) {
    QToolTip::hideText();
    Event->ignore();
    return true;
  }
  // The tip goes when the pointer leaves the cell.
  const TRect Cell = CellRect(C, R);
  QToolTip::showText(Help->globalPos(), ProgramTextToQt(Hint), this,
                     QRect(Cell.Left, Cell.Top, Cell.Width(), Cell.Height()));
  return true;
}
