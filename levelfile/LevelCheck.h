// What the grid of a level says before it is played: the breakable bricks
// the ball can never reach because solid bricks wall them in. The level
// checker and the level editor both ask it, so both say the same.
#pragma once

#include "LevelFile.h"

#include <string>
#include <vector>

namespace LevelFile {

// A cell of the grid, counted from 0 as the level file holds it.
struct TCellPlace {
  int Column = 0;
  int Row = 0;
  friend bool operator==(const TCellPlace&, const TCellPlace&) = default;
};

// The breakable bricks no ball can ever reach, row by row from the top.
// Rows are the grid's rows from the top, as the level file holds them: a
// missing row or cell is empty. The ball comes from the band below the
// bricks; it passes through empty cells and through breakable bricks once
// it has broken them, never through a solid brick, nor between two solid
// bricks that meet only at a corner. It can break a brick it meets side by
// side, and one whose corner touches a cell it passes through. (A flip
// timed to the tick, as the ball leaves the edge of a solid brick, turns it
// back into that brick and through it: no player can count on that.)
std::vector<TCellPlace> WalledInBricks(const std::vector<std::string>& Rows);
std::vector<TCellPlace> WalledInBricks(const TLevelLines& Level);

// "The brick at column 4, row 7 can never be reached: solid bricks wall it
// in.", with the column and the row counted from 1, as a designer counts
// them on the grid.
std::string WalledInText(const TCellPlace& Cell);

}  // namespace LevelFile
