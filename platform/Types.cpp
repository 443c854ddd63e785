/*
 * Finds the overlap of two rectangles from the innermost edge on each side.
 */
#include "Types.h"

#include <algorithm>

bool IntersectRect(TRect& Dest, const TRect& A, const TRect& B) {
  // Built apart from Dest, which may therefore be A or B itself.
  TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
  if (R.IsEmpty()) {
    Dest = TRect{};
    return false;
  }
  Dest = R;
  return true;
}
