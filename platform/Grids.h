// A grid of owner-drawn cells with a current cell, as palettes and level
// maps use it: no fixed rows or columns, no scroll bars, no border.
#pragma once

#include "Graphics.h"
#include "Types.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <string>

class QPainter;

// How a cell is drawn: the current cell is Selected, and also Focused while
// the grid has the keyboard focus. The grid frames the current cell on the
// screen itself, so a cell may ignore its state.
struct TGridDrawState {
  bool Selected = false;
  bool Focused = false;
};

// The grid paints on a picture of its own, shown one to one. With column
// width W, row height H and line width L, cell (c, r) covers the W x H
// rectangle at (c * (W + L), r * (H + L)); the L pixels after each column
// and row are the grid lines. The grid paints its lines and the area past
// the last cell itself, then asks OnDrawCell to paint each cell, with the
// canvas clipped to that cell.
//
// OnClick runs whenever a cell becomes the current cell by the user's
// choice or the program's: once when the left button is released after a
// press on a cell (the current cell follows the pointer while the button is
// held), at every step of the arrow keys, and when SetCol, SetRow or
// SetCurrentCell change the current cell. A step against the edge, or
// setting the current cell again, runs nothing.
//
// A grid given OnMouseDown leaves the mouse to its handlers instead: the
// press of a button on a cell, the moves while it is held (OnMouseMove) and
// its release (OnMouseUp), with the point on the grid, one button at a
// time. The current cell still follows the pointer, but the mouse raises
// no OnClick.
//
// The current cell is framed on the screen only, never on the picture, as
// the desktop's grids do: while the grid has the keyboard focus, a dotted
// focus rectangle on the cell's edge; in a grid that marks its selection,
// also a solid frame three pixels wide, over the lines around the cell and
// the cell's two outer rings of pixels, whether it has the focus or not (the
// focus rectangle then lies just inside it). Frame pixels are the picture's
// own inverted, so they show over any colour.
class TStringGrid : public QWidget {
 public:
  TStringGrid(QWidget* Parent, int Left, int Top, int Width, int Height);

  int ColCount() const { return Cols; }
  int RowCount() const { return Rows; }
  void SetColCount(int Value);
  void SetRowCount(int Value);
  int DefaultColWidth() const { return ColWidth; }
  int DefaultRowHeight() const { return RowHeight; }
  void SetDefaultColWidth(int Value);
  void SetDefaultRowHeight(int Value);
  int GridLineWidth() const { return LineWidth; }
  void SetGridLineWidth(int Value);

  // The current cell. Setting a cell outside the grid raises
  // std::out_of_range.
  int Col() const { return CurCol; }
  int Row() const { return CurRow; }
  void SetCol(int Value) { SetCurrentCell(Value, CurRow); }
  void SetRow(int Value) { SetCurrentCell(CurCol, Value); }
  void SetCurrentCell(int ACol, int ARow);

  bool MarksSelection() const { return MarkSelection; }
  void SetMarksSelection(bool Value);

  TRect CellRect(int ACol, int ARow) const;
  // The cell at a point of the grid; false past the last column or row. A
  // grid line belongs to the cell before it.
  bool CellAt(int X, int Y, int& ACol, int& ARow) const;

  TCanvas& Canvas() { return Picture.Canvas(); }
  TBitmap& Screen() { return Picture; }
  // Draws every cell again through OnDrawCell and shows the result.
  void Repaint();
  // The same for the cells that R touches, and only there.
  void RepaintArea(const TRect& R);
  void Refresh() { Repaint(); }

  std::function<void(int ACol, int ARow, const TRect& Rect, TGridDrawState State)> OnDrawCell;
  std::function<void()> OnClick;
  std::function<void(TMouseButton Button, bool Shift, int X, int Y)> OnMouseDown;
  std::function<void(int X, int Y)> OnMouseMove;
  std::function<void(TMouseButton Button, int X, int Y)> OnMouseUp;
  // The tooltip of a cell; empty for none.
  std::function<std::string(int ACol, int ARow)> OnHint;
  // The tooltip shown at a point of the grid.
  std::string HintAt(int X, int Y) const;

 protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  void DrawArea(const TRect& R);
  void RedrawCell(int ACol, int ARow);
  void Invalidate();
  // Asks the screen to show again the current cell with its frame.
  void ShowFrame();
  void PaintFrame(QPainter& Painter);
  // Moves the current cell; true when it changed.
  bool MoveCurrent(int ACol, int ARow);
  void Click();

  TBitmap Picture;
  QRegion Drawn;  // already drawn on the picture since the last paint event
  bool Painting = false;
  bool Selecting = false;  // the left button went down on a cell and is held
  bool Holding = false;    // a button went down for OnMouseDown and is held
  TMouseButton Held = TMouseButton::mbLeft;
  int Cols = 5;
  int Rows = 5;
  int ColWidth = 64;
  int RowHeight = 24;
  int LineWidth = 1;
  int CurCol = 0;
  int CurRow = 0;
  bool MarkSelection = false;
};
