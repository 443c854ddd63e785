/*
 * Adds the unscaled frame to the zoomed client size and counts down from the largest zoom until
 * both sides fit.
 */
#include "vmzoomfit.h"

#include "vmconstvar.h"

bool ZoomFits(QSize Available, QMargins Frame, int Zoom) {
  const int W = ClientWidth * Zoom + Frame.left() + Frame.right();
  const int H = ClientHeight * Zoom + Frame.top() + Frame.bottom();
  return W <= Available.width() && H <= Available.height();
}

int LargestFittingZoom(QSize Available, QMargins Frame, int MaxZoom) {
  int Z = MaxZoom;
  while (Z > 1 && !ZoomFits(Available, Frame, Z)) Z--;
  return Z;
}
