// The editor's type: a cell of the level grid, which is also the brush the
// palette hands out.
#pragma once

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

}  // namespace LevEdit
