// What the files of the game procedures share among themselves, and nothing
// else: the window, the tests and the benchmarks use vmprocs.h.
#pragma once

#include "vmconstvar.h"
#include "vmview.h"

// The field as the player sees it: the view's canvas (vmdraw.cpp).
TCanvas& ScreenCanvas();

inline TPaddle& CurrentPaddle() { return Paddles[Game.PaddleKind]; }
