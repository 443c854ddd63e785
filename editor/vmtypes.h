// The editor's type: a cell of the level grid, which is also the brush the
// palette hands out; and the grid's and the palette's shape.
#pragma once

#include "LevelFile.h"
#include "Types.h"

#include <cstdint>

namespace LevEdit {

// What a cell holds (TCell::Kind).
constexpr std::int32_t ckEmpty = -1;
constexpr std::int32_t ckColoured = 1;  // one of the eleven colours of BrickColor
constexpr std::int32_t ckT = 2;         // the solid "T" brick
constexpr std::int32_t ckC = 4;         // the solid "C" brick

// How a brick is marked (TCell::Marker).
constexpr std::uint8_t mkPlain = 0;
constexpr std::uint8_t mkCross = 1;     // a white cross: "C"
constexpr std::uint8_t mkDiagonal = 2;  // a white cross and a black diagonal: "T"

struct TCell {
  std::uint8_t Marker = mkPlain;
  std::int32_t Kind = ckEmpty;
  TColor Color = 0;  // the fill of a brick; means nothing while empty
  friend bool operator==(const TCell&, const TCell&) = default;
};

// The grid is the top of the game's field: its columns, and the rows a
// level is usually painted in; a cell is a brick.
constexpr int GridCols = LevelFile::Columns;
constexpr int GridRows = 23;
constexpr int CellWidth = LevelFile::BrickWidth;
constexpr int CellHeight = LevelFile::BrickHeight;
constexpr int PaletteCols = 2;
constexpr int PaletteRows = 7;

}  // namespace LevEdit
