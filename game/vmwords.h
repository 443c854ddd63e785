// The words on the field's pictures, drawn from translated text: the
// paused banner's, the game-over plate's, the title's line under the logo
// and its hint to start, the level's name as it starts and the kept game's
// line. The pictures come without them; each word is drawn over its place
// with the field canvas's DrawSharp, so that a zoomed window shows it at
// its own size, sharp, and a word too long for its place in a language is
// set in a smaller font until it fits, never cut.
#pragma once

#include "Graphics.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

#include <string>
#include <vector>

// The parts of the field drawn sharp (TCanvas::DrawSharp's Id).
enum TSharpWords : int { swBanner = 1, swMotto, swHint, swIntro, swKeptLine };

// Text in Font, centred on Centre; Font made smaller, a pixel at a time,
// while the text is wider than MaxWidth.
QPainterPath FittedText(const QString& Text, QFont Font, QPointF Centre, double MaxWidth);

// The words, each drawn on C over the picture it belongs to, whose top-left
// corner is at At.
void DrawPausedWord(TCanvas& C, TPoint At);
void DrawGameOverWord(TCanvas& C, TPoint At);
// The line under the title and the hint on its plate, on the logo.
void DrawTitleWords(TCanvas& C, TPoint At, int LogoWidth);
// Lines of text on a plate (the level's name as it starts, the kept game's
// line), each centred at CentreX from its own top Y, in Arial's metrics at
// the canvas's point sizes; a line wider than MaxWidth is set smaller.
struct TPlateLine {
  std::string Text;
  int Size;  // points, as TFont::Size
  bool Bold;
  TColor Color;
  int Top;
};
void DrawPlateLines(TCanvas& C, int Id, const TRect& Plate, int CentreX, int MaxWidth,
                    const std::vector<TPlateLine>& Lines);

// The words above, in the language installed, each with the width it takes
// at its font's own size and the width its place gives it (a word wider
// than that is set smaller): for measuring how far each language shrinks
// them. LogoWidth as for DrawTitleWords.
struct TWordRoom {
  const char* Place;
  std::string Text;
  double Width;
  double Room;
};
std::vector<TWordRoom> FieldWordRooms(int LogoWidth);
