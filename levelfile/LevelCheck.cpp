#include "LevelCheck.h"

#include "Translate.h"

#include <deque>

namespace LevelFile {

namespace {

char CellOf(const std::vector<std::string>& Rows, int Col, int Row) {
  if (Row >= int(Rows.size())) return EmptyChar;
  const std::string& Line = Rows[std::size_t(Row)];
  return Col < int(Line.size()) ? Line[std::size_t(Col)] : EmptyChar;
}

}  // namespace

std::vector<TCellPlace> WalledInBricks(const std::vector<std::string>& Rows) {
  TBrickKind Kind[Columns][LevelFile::Rows];
  bool Reached[Columns][LevelFile::Rows] = {};
  for (int c = 0; c < Columns; c++)
    for (int r = 0; r < LevelFile::Rows; r++) Kind[c][r] = BrickOfChar(CellOf(Rows, c, r)).Kind;
  const auto Solid = [&](int c, int r) {
    return Kind[c][r] == TBrickKind::bkCross || Kind[c][r] == TBrickKind::bkDiagonal;
  };
  const auto Inside = [](int c, int r) {
    return c >= 0 && c < Columns && r >= 0 && r < LevelFile::Rows;
  };

  // The band below the bricks spans the whole field: every cell of the
  // lowest row that is no solid brick is reached from it.
  std::deque<TCellPlace> Open;
  const auto Reach = [&](int c, int r) {
    if (!Inside(c, r) || Reached[c][r] || Solid(c, r)) return;
    Reached[c][r] = true;
    Open.push_back({c, r});
  };
  for (int c = 0; c < Columns; c++) Reach(c, LevelFile::Rows - 1);
  while (!Open.empty()) {
    const TCellPlace At = Open.front();
    Open.pop_front();
    // A brick met here is broken and its cell opens: the ball goes on
    // through every side that is not solid.
    Reach(At.Column - 1, At.Row);
    Reach(At.Column + 1, At.Row);
    Reach(At.Column, At.Row - 1);
    Reach(At.Column, At.Row + 1);
    // A breakable brick touching this cell only at a corner is hit there;
    // an empty cell beyond such a corner is reached only round a side.
    for (int dc : {-1, 1})
      for (int dr : {-1, 1}) {
        const int c = At.Column + dc, r = At.Row + dr;
        if (Inside(c, r) && Kind[c][r] == TBrickKind::bkColoured) Reach(c, r);
      }
  }

  std::vector<TCellPlace> Walled;
  for (int r = 0; r < LevelFile::Rows; r++)
    for (int c = 0; c < Columns; c++)
      if (Kind[c][r] == TBrickKind::bkColoured && !Reached[c][r]) Walled.push_back({c, r});
  return Walled;
}

std::vector<TCellPlace> WalledInBricks(const TLevelLines& Level) {
  std::vector<std::string> Rows;
  for (int r = 0; r < LevelFile::Rows && Level.HasRow(r); r++) Rows.push_back(Level.RowText(r));
  return WalledInBricks(Rows);
}

std::string WalledInText(const TCellPlace& Cell) {
  return FormatText(
      Tr("LevelCheck",
         "The brick at column %1, row %2 can never be reached: solid bricks wall it in."),
      {IntToStr(Cell.Column + 1), IntToStr(Cell.Row + 1)});
}

}  // namespace LevelFile
