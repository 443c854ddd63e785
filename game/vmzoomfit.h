// Which zooms of the window fit a screen: a pure rule, apart from the
// window, so it can be checked for any screen.
//
// The window's client area is ClientWidth x ClientHeight pixels at 1x and
// grows by the zoom; around it come the menu bar and the frame the window
// manager draws (its title bar and borders). A zoom fits when the whole of
// that lies inside the screen's available area (the screen less its panels).
#pragma once

#include <QMargins>
#include <QSize>

// Frame: what surrounds the client area on each side, the menu bar counted
// in the top.
bool ZoomFits(QSize Available, QMargins Frame, int Zoom);

// The largest zoom from 1 to MaxZoom that fits; 1 when none does, so the
// game always has a window.
int LargestFittingZoom(QSize Available, QMargins Frame, int MaxZoom);
