/*
 * Draws translated words over the field's pictures as filled glyph outlines. The fixed words take
 * font and room from shared helpers, go through FittedText and are painted in a DrawSharp
 * callback, in their picture's own coordinates. DrawPlateLines works in the canvas's coordinates
 * instead and fits lines by advance width. FieldWordRooms measures the fixed words unshrunk, so
 * its texts must stay the same as those drawn.
 */
#include "vmwords.h"

#include "Fonts.h"
#include "QtText.h"
#include "Translate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// The pictures' own face: DejaVu Sans Bold, smooth, unhinted, spaced.
QFont WordFont(int PixelSize, double Spacing = 100) {
  QFont F = FaceFont(TFace::SansBold, PixelSize);
  F.setStyleStrategy(QFont::PreferAntialias);
  F.setHintingPreference(QFont::PreferNoHinting);
  // The spacing is a percentage, so it scales as the font shrinks; 100 leaves it normal, 110
  // widens each advance by a tenth.
  F.setLetterSpacing(QFont::PercentageSpacing, Spacing);
  return F;
}

QString Words(const std::string& Text) { return ProgramTextToQt(Text); }

// Measures the ink box as FittedText does, so a width above the room means that FittedText sets
// the word smaller.
double PathWidth(const QString& Text, const QFont& Font) {
  QPainterPath Path;
  Path.addText(0, 0, Font, Text);
  return Path.boundingRect().width();
}

// Each word's font and the room its place gives it.
QFont PausedFont() { return WordFont(34, 110); }
// Around the centre at 137 this spans 51 to 223; with the shadow it ends at 225, inside the
// drawing area of 50 to 234.
constexpr double PausedRoom = 172;
QFont GameOverFont() { return WordFont(40, 104); }
constexpr double GameOverRoom = 280;
QFont MottoFont() { return WordFont(14, 135); }
double MottoRoom(int LogoWidth) { return LogoWidth - 40; }
QFont HintFont() { return WordFont(15); }
constexpr double HintPlateWidth = 224;
constexpr double HintRoom = HintPlateWidth - 22;

}  // namespace

// Rebuilds the outline at each size, since its width is known only from the path. A word 180 wide
// at 34 pixels with 172 of room is about 175 at 33 and 169 at 32, where it stops. Size 6 is the
// floor, even if the text is still too wide. Font must be sized in pixels: one set in points
// reports -1 and is never shrunk.
QPainterPath FittedText(const QString& Text, QFont Font, QPointF Centre, double MaxWidth) {
  QPainterPath Path;
  for (;;) {
    Path = QPainterPath();
    Path.addText(0, 0, Font, Text);
    const int Size = Font.pixelSize();
    if (Path.boundingRect().width() <= MaxWidth || Size <= 6) break;
    Font.setPixelSize(Size - 1);
  }
  // Centres the ink itself, so side bearings and the baseline do not shift the word.
  Path.translate(Centre - Path.boundingRect().center());
  return Path;
}

void DrawPausedWord(TCanvas& C, TPoint At) {
  // The banner is 240 x 70, the pause sign on its left; the word between
  // the sign and the frame.
  const QString Word = Words(Tr("vmwords", "PAUSED"));
  C.DrawSharp(swBanner, Rect(At.X + 50, At.Y + 6, At.X + 234, At.Y + 64), [=](QPainter& P) {
    // Drawn in the banner's own coordinates: the same pixels wherever it is.
    P.translate(At.X, At.Y);
    const QPainterPath Path = FittedText(Word, PausedFont(), QPointF(137, 35), PausedRoom);
    P.setPen(Qt::NoPen);
    P.fillPath(Path.translated(2, 2), QColor(0, 0, 0, 170));
    const QRectF Box = Path.boundingRect();
    QLinearGradient Fill(Box.topLeft(), Box.bottomLeft());
    Fill.setColorAt(0, QColor(255, 255, 255));
    Fill.setColorAt(0.55, QColor(190, 225, 255));
    Fill.setColorAt(1, QColor(110, 170, 240));
    P.fillPath(Path, Fill);
  });
}

void DrawGameOverWord(TCanvas& C, TPoint At) {
  // The plate is 300 x 90, rounded, with an inner line 6 pixels in.
  const QString Word = Words(Tr("vmwords", "GAME OVER"));
  C.DrawSharp(swBanner, Rect(At.X + 4, At.Y + 4, At.X + 296, At.Y + 86), [=](QPainter& P) {
    P.translate(At.X, At.Y);
    const QPainterPath Path = FittedText(Word, GameOverFont(), QPointF(150, 45), GameOverRoom);
    P.setBrush(Qt::NoBrush);
    // The strokes go from widest to narrowest: half of each lies outside the outline, so 4 pixels
    // of glow show around 1.75 of dark edge. The fill comes last to cover the inner halves.
    P.setPen(QPen(QColor(255, 60, 30, 60), 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Path);
    P.setPen(QPen(QColor(30, 0, 4), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Path);
    const QRectF Box = Path.boundingRect();
    QLinearGradient Fill(Box.topLeft(), Box.bottomLeft());
    Fill.setColorAt(0, QColor(255, 246, 170));
    Fill.setColorAt(0.45, QColor(255, 176, 50));
    Fill.setColorAt(1, QColor(225, 40, 30));
    P.setPen(Qt::NoPen);
    P.fillPath(Path, Fill);
  });
}

void DrawTitleWords(TCanvas& C, TPoint At, int LogoWidth) {
  const double Middle = LogoWidth / 2.0;
  // The line under the name, wide across the logo.
  const QString Motto = Words(Tr("vmwords", "BREAK  EVERY  BRICK"));
  C.DrawSharp(swMotto, Rect(At.X + 10, At.Y + 258, At.X + LogoWidth - 10, At.Y + 288),
              [=](QPainter& P) {
                P.translate(At.X, At.Y);
                const QPainterPath Line =
                    FittedText(Motto, MottoFont(), QPointF(Middle, 272), MottoRoom(LogoWidth));
                P.setPen(Qt::NoPen);
                P.fillPath(Line.translated(1, 1), QColor(0, 0, 0, 180));
                P.fillPath(Line, QColor(150, 230, 255));
              });
  // The hint to start, on its plate of 224 x 26.
  const QString Hint = Words(Tr("vmwords", "Game > New to play"));
  // In logo coordinates. For a logo 525 wide the plate starts at 150.5, and the truncated drawing
  // area runs from 154 to 370 across and 464 to 486 down.
  const QRectF Plate(Middle - HintPlateWidth / 2, 462, HintPlateWidth, 26);
  C.DrawSharp(swHint,
              Rect(At.X + int(Plate.left()) + 4, At.Y + int(Plate.top()) + 2,
                   At.X + int(Plate.right()) - 4, At.Y + int(Plate.bottom()) - 2),
              [=](QPainter& P) {
                P.translate(At.X, At.Y);
                const QPainterPath Path = FittedText(Hint, HintFont(), Plate.center(), HintRoom);
                P.setPen(Qt::NoPen);
                P.fillPath(Path, QColor(245, 238, 255));
              });
}

void DrawPlateLines(TCanvas& C, int Id, const TRect& Plate, int CentreX, int MaxWidth,
                    const std::vector<TPlateLine>& Lines) {
  const TRect Inside = Rect(Plate.Left + 2, Plate.Top + 2, Plate.Right - 2, Plate.Bottom - 2);
  C.DrawSharp(Id, Inside, [=](QPainter& P) {
    // Adding 36 before dividing by 72 rounds to the nearest pixel: 10 points give 13, 11 points
    // give 15.
    for (const TPlateLine& L : Lines) {
      // Points at 96 pixels per inch, as the canvas sets its text.
      QFont F = FaceFont(L.Bold ? TFace::ArialBold : TFace::Arial, (L.Size * 96 + 36) / 72);
      F.setHintingPreference(QFont::PreferNoHinting);
      const QString Text = ProgramTextToQt(L.Text);
      for (;;) {
        if (QFontMetricsF(F).horizontalAdvance(Text) <= MaxWidth || F.pixelSize() <= 6) break;
        F.setPixelSize(F.pixelSize() - 1);
      }
      const QFontMetricsF M(F);
      QPainterPath Path;
      // addText wants the baseline, hence the ascent below Top. The metrics must be taken after
      // the shrinking, or the line would sit off centre.
      Path.addText(CentreX - M.horizontalAdvance(Text) / 2, L.Top + M.ascent(), F, Text);
      P.setPen(Qt::NoPen);
      // TColor keeps red in its lowest byte: 0x1192FF becomes red 255, green 146, blue 17.
      P.fillPath(Path, QColor(L.Color & 0xFF, (L.Color >> 8) & 0xFF, (L.Color >> 16) & 0xFF));
    }
  });
}

std::vector<TWordRoom> FieldWordRooms(int LogoWidth) {
  std::vector<TWordRoom> Rooms;
  const auto Add = [&](const char* Place, const std::string& Text, const QFont& Font, double Room) {
    Rooms.push_back({Place, Text, PathWidth(Words(Text), Font), Room});
  };
  Add("paused banner", Tr("vmwords", "PAUSED"), PausedFont(), PausedRoom);
  Add("game-over plate", Tr("vmwords", "GAME OVER"), GameOverFont(), GameOverRoom);
  Add("title line", Tr("vmwords", "BREAK  EVERY  BRICK"), MottoFont(), MottoRoom(LogoWidth));
  Add("title hint", Tr("vmwords", "Game > New to play"), HintFont(), HintRoom);
  return Rooms;
}
