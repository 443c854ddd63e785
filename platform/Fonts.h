// The faces the programs draw their own texts in. Each is loaded from its
// file in a Debian font package that the game's package depends on
// (fonts-dejavu-core, fonts-liberation2), so the same glyphs come out on
// every machine: asked for by a family name alone, the toolkit takes
// whatever the machine's font configuration offers for it.
#pragma once

#include <QFont>
#include <QString>

enum class TFace {
  Sans,       // DejaVu Sans: the game's menus
  Arial,      // Liberation Sans, with Arial's metrics: canvas text, the editor's window
  ArialBold,  // Liberation Sans Bold: the game's heads-up labels
  SansBold,   // DejaVu Sans Bold: the legend of the game's keys
};

// The face at a size in pixels, at its normal width. The first call for a
// face loads its file (an application must exist); the start-up trace says
// which file, or that it is missing and the toolkit's match for the family
// name is drawn instead.
QFont FaceFont(TFace Face, int PixelSize);

// The family of a face, loaded as FaceFont loads it, for fonts that vary
// more than its size (the canvas's italic or underlined text).
QString FaceFamily(TFace Face);
