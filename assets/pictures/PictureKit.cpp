/*
 * Supplies the random numbers, colour arithmetic, canvases and small ornaments that the painters
 * build on. A sprite is drawn with soft edges on the transparent canvas of NewSprite, then
 * FinishSprite hardens it into opaque pixels and KeyColor, and only after that can Outline find
 * its edges. Random state lives in the Rng the caller passes in, so adding or removing one draw
 * changes whatever is drawn later from the same Rng. The ornaments that set a pen or brush on the
 * caller's painter save and restore it.
 */
#include "PictureKit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Pictures {

// State only steps by a constant; the scrambling is done on a copy and never fed back, so the
// sequence depends on the seed and the number of calls alone.
std::uint64_t Rng::Next() {
  std::uint64_t Z = (State += 0x9E3779B97F4A7C15ull);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
  return Z ^ (Z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
// result is just under 1, which is what keeps Below under its bound.
double Rng::Real() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

static int Clamp255(double V) { return std::clamp(static_cast<int>(std::lround(V)), 0, 255); }

// T is held to 0..1, so the result never overshoots either colour. Red 100 mixed 0.45 towards 255
// is 169.75, rounded to 170.
QColor Mix(const QColor& A, const QColor& B, double T) {
  T = std::clamp(T, 0.0, 1.0);
  return QColor(Clamp255(A.red() + (B.red() - A.red()) * T),
                Clamp255(A.green() + (B.green() - A.green()) * T),
                Clamp255(A.blue() + (B.blue() - A.blue()) * T),
                Clamp255(A.alpha() + (B.alpha() - A.alpha()) * T));
}

// Alpha is left alone, and a Factor above 1 saturates at 255 instead of wrapping.
QColor Scale(const QColor& C, double Factor) {
  return QColor(Clamp255(C.red() * Factor), Clamp255(C.green() * Factor),
                Clamp255(C.blue() * Factor), C.alpha());
}

QColor WithAlpha(QColor C, int Alpha) {
  C.setAlpha(Alpha);
  return C;
}

// Spacing is a percentage of the font's normal advance: 100 leaves it as it is, 130 sets the
// letters wider.
QFont Face(const QString& Family, int PixelSize, bool Bold, double Spacing) {
  QFont F(Family);
  F.setPixelSize(PixelSize);
  F.setBold(Bold);
  F.setStyleStrategy(QFont::PreferAntialias);
  F.setHintingPreference(QFont::PreferNoHinting);
  F.setLetterSpacing(QFont::PercentageSpacing, Spacing);
  return F;
}

QPainterPath CentredText(const QString& Text, const QFont& Font, QPointF Centre) {
  QPainterPath Path;
  // The text is laid with its baseline at the origin, so its box reaches into negative Y; the
  // shift below is measured from the box of the actual outlines.
  Path.addText(0, 0, Font, Text);
  const QRectF Box = Path.boundingRect();
  Path.translate(Centre - Box.center());
  return Path;
}

QImage NewPicture(int Width, int Height, const QColor& Fill) {
  QImage Img(Width, Height, QImage::Format_RGB32);
  Img.fill(Fill);
  return Img;
}

QImage NewSprite(int Width, int Height) {
  QImage Img(Width, Height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so the canvas must be cleared before anything is
  // blended onto it.
  Img.fill(Qt::transparent);
  return Img;
}

QImage CoverageOf(const QPainterPath& Path, int Width, int Height) {
  QImage Img = NewSprite(Width, Height);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  P.fillPath(Path, Qt::white);
  return Img;
}

QImage FinishSprite(const QImage& Drawn) {
  // Leaving the premultiplied format gives soft edge pixels their full colour back; otherwise they
  // would turn into a dark fringe once made opaque.
  const QImage Src = Drawn.convertToFormat(QImage::Format_ARGB32);
  QImage Out(Src.size(), QImage::Format_RGB32);
  for (int Y = 0; Y < Src.height(); ++Y) {
    const QRgb* In = reinterpret_cast<const QRgb*>(Src.constScanLine(Y));
    QRgb* Row = reinterpret_cast<QRgb*>(Out.scanLine(Y));
    for (int X = 0; X < Src.width(); ++X) {
      if (qAlpha(In[X]) < 128) {
        Row[X] = KeyColor;
      } else {
        QRgb C = qRgb(qRed(In[X]), qGreen(In[X]), qBlue(In[X]));
        // One step of blue keeps a drawn pixel from reading as transparent.
        if (C == KeyColor) C = qRgb(128, 128, 1);
        Row[X] = C;
      }
    }
  }
  return Out;
}

void Outline(QImage& Sprite, double Factor) {
  // Neighbours are judged on an untouched copy, so the result does not depend on the order of the
  // scan.
  const QImage Src = Sprite.copy();
  auto IsKey = [&](int X, int Y) {
    // Outside the picture counts as key, so a sprite that reaches the border is outlined there
    // too.
    if (X < 0 || Y < 0 || X >= Src.width() || Y >= Src.height()) return true;
    return Src.pixel(X, Y) == KeyColor;
  };
  for (int Y = 0; Y < Src.height(); ++Y)
    for (int X = 0; X < Src.width(); ++X) {
      if (IsKey(X, Y)) continue;
      // Only the four direct neighbours count; touching the key at a corner does not darken a
      // pixel.
      if (IsKey(X - 1, Y) || IsKey(X + 1, Y) || IsKey(X, Y - 1) || IsKey(X, Y + 1)) {
        QRgb C = Scale(QColor(Src.pixel(X, Y)), Factor).rgb();
        // Darkening can land on the key itself: (255, 255, 0) at Factor 0.5 rounds to (128, 128,
        // 0), which would punch a hole in the sprite.
        if (C == KeyColor) C = qRgb(128, 128, 1);
        Sprite.setPixel(X, Y, C);
      }
    }
}

// One offset is shared by the three channels, so the grain changes brightness and hardly the hue.
// Needs a 32-bit image, and would also shift KeyColor pixels.
void AddNoise(QImage& Picture, Rng& Random, int Amount) {
  for (int Y = 0; Y < Picture.height(); ++Y) {
    QRgb* Row = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
    for (int X = 0; X < Picture.width(); ++X) {
      // Amount 3 draws 0..6 and gives -3..3.
      const int N = Random.Below(2 * Amount + 1) - Amount;
      Row[X] = qRgb(std::clamp(qRed(Row[X]) + N, 0, 255), std::clamp(qGreen(Row[X]) + N, 0, 255),
                    std::clamp(qBlue(Row[X]) + N, 0, 255));
    }
  }
}

void Vignette(QPainter& P, const QRectF& Area, int Strength) {
  // The corners lie at 0.5 / 0.6 = 0.83 of the radius, so they get about 63 percent of Strength:
  // 110 gives an alpha near 69.
  QRadialGradient G(Area.center(), std::hypot(Area.width(), Area.height()) * 0.6);
  G.setColorAt(0.0, QColor(0, 0, 0, 0));
  G.setColorAt(0.55, QColor(0, 0, 0, 0));
  G.setColorAt(1.0, QColor(0, 0, 0, Strength));
  P.fillRect(Area, G);
}

void Stars(QPainter& P, Rng& Random, int Count, const QRectF& Area, int MaxBrightness) {
  P.save();
  P.setPen(Qt::NoPen);
  for (int I = 0; I < Count; ++I) {
    const QPointF At(Area.left() + Random.Real() * Area.width(),
                     Area.top() + Random.Real() * Area.height());
    // Cubing makes most stars faint: a draw of 0.5 gives 0.125, and only draws above about 0.79
    // pass the 0.5 needed for a glow. MaxBrightness should be at least 40, the floor of Light.
    const double Power = std::pow(Random.Real(), 3.0);
    const int Light = 40 + static_cast<int>(Power * (MaxBrightness - 40));
    const int Tint = Random.Below(3);
    QColor C(Light, Light, Light);
    if (Tint == 1) C = QColor(Light, Light * 9 / 10, Light * 8 / 10);
    if (Tint == 2) C = QColor(Light * 8 / 10, Light * 9 / 10, Light);
    const double Radius = 0.45 + Power * 1.1;
    if (Power > 0.5) {
      QRadialGradient Glow(At, Radius * 4);
      Glow.setColorAt(0, WithAlpha(C, 70));
      Glow.setColorAt(1, WithAlpha(C, 0));
      P.setBrush(Glow);
      P.drawEllipse(At, Radius * 4, Radius * 4);
    }
    P.setBrush(C);
    P.drawEllipse(At, Radius, Radius);
  }
  P.restore();
}

void GlossyBrick(QPainter& P, const QRectF& Box, const QColor& Base) {
  P.save();
  QLinearGradient G(Box.topLeft(), Box.bottomLeft());
  G.setColorAt(0.0, Mix(Base, Qt::white, 0.45));
  G.setColorAt(0.45, Base);
  G.setColorAt(1.0, Scale(Base, 0.55));
  P.setPen(QPen(Scale(Base, 0.4), 1.0));
  P.setBrush(G);
  // The half-pixel inset keeps the one-pixel border inside Box and on pixel centres, where it
  // stays sharp.
  P.drawRoundedRect(Box.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  const QRectF Shine(Box.left() + 3, Box.top() + 2, Box.width() - 6, Box.height() * 0.3);
  QLinearGradient S(Shine.topLeft(), Shine.bottomLeft());
  S.setColorAt(0, QColor(255, 255, 255, 120));
  S.setColorAt(1, QColor(255, 255, 255, 10));
  P.setPen(Qt::NoPen);
  P.setBrush(S);
  P.drawRoundedRect(Shine, 2, 2);
  P.restore();
}

void Engrave(QPainter& P, const QString& Text, const QFont& Font, QPointF Centre,
             const QColor& Face) {
  P.save();
  const QPainterPath Path = CentredText(Text, Font, Centre);
  P.setPen(Qt::NoPen);
  P.fillPath(Path.translated(0, 1), QColor(255, 255, 255, 40));
  P.fillPath(Path.translated(0, -1), QColor(0, 0, 0, 150));
  // Drawn last, the face covers all but a thin dark edge above and a light one below.
  P.fillPath(Path, Face);
  P.restore();
}

void Rivet(QPainter& P, QPointF Centre, double Radius) {
  P.save();
  P.setPen(Qt::NoPen);
  // The shadow falls to the lower right, matching the highlight set to the upper left.
  P.setBrush(QColor(0, 0, 0, 90));
  P.drawEllipse(Centre + QPointF(0.8, 1.0), Radius + 0.8, Radius + 0.8);
  QRadialGradient G(Centre - QPointF(Radius * 0.4, Radius * 0.45), Radius * 1.6);
  G.setColorAt(0.0, QColor(235, 238, 245));
  G.setColorAt(0.35, QColor(150, 156, 168));
  G.setColorAt(1.0, QColor(45, 48, 56));
  P.setBrush(G);
  P.drawEllipse(Centre, Radius, Radius);
  P.setPen(QPen(QColor(40, 42, 50, 200), 1.0));
  P.drawLine(Centre + QPointF(-Radius * 0.55, Radius * 0.55),
             Centre + QPointF(Radius * 0.55, -Radius * 0.55));
  P.restore();
}

}  // namespace Pictures
