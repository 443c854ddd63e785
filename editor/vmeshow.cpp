/*
 * Paints the document's cells into the grid's picture, and derives the caption and Save's state
 * from comparing Doc with SavedDoc. Painting changes only the picture in memory, so the caller
 * repaints the view afterwards.
 */
#include "vmeshow.h"

#include "BrickPaint.h"
#include "SysUtils.h"
#include "vmevars.h"

namespace LevEdit {

TRect CellRect(int Col, int Row) {
  // Right and Bottom lie just outside the cell: cell (1, 0) starts where (0, 0) ends.
  return Rect(Col * CellWidth, Row * CellHeight, Col * CellWidth + CellWidth,
              Row * CellHeight + CellHeight);
}

void DrawBrick(TCanvas& C, const TRect& R, TColor Color, std::uint8_t Marker) {
  using LevelFile::TBrickKind;
  LevelFile::DrawLevelBrick(C, R, Color,
                            Marker == mkDiagonal ? TBrickKind::bkDiagonal
                            : Marker == mkCross  ? TBrickKind::bkCross
                                                 : TBrickKind::bkColoured);
}

void DrawCell(int Col, int Row) {
  const TRect R = CellRect(Col, Row);
  const TCell& Cell = Doc.Cells[Col][Row];
  TCanvas& C = View->GridPicture().Canvas();
  if (Cell.Kind != ckEmpty) {
    DrawBrick(C, R, Cell.Color, Cell.Marker);
    return;
  }
  // Until a picture has been loaded the background has no pixels: white.
  if (BackImage->Width() == 0 || BackImage->Height() == 0) {
    C.Brush.Color = clWhite;
    C.FillRect(R);
    return;
  }
  // Background and grid share one origin and scale, so the same rectangle serves both.
  C.CopyRect(R, BackImage->Canvas(), R);
}

void DrawAllCells() {
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) DrawCell(c, r);
}

// No SavedDoc counts as changed; otherwise content decides, so undoing back to the saved level
// clears the star.
bool LevelChanged() { return !SavedDoc || !Doc.SameLevel(*SavedDoc); }

void UpdateCaption() {
  const bool Changed = LevelChanged();
  std::string Caption = AppTitle();
  if (!LevelFileName.empty()) Caption += " - " + ExtractFileName(LevelFileName);
  if (Changed) Caption += "*";
  View->SetCaption(Caption);
  // Save has something to do: a file to write to, or changes to keep.
  View->SetSaveEnabled(Changed || !LevelFileName.empty());
}

}  // namespace LevEdit
