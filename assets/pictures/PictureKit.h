// The picture generator's shared tools and the list of its painters. Every
// painter is a pure function of its code: randomness comes from Rng with a
// fixed seed, so two runs write the same bytes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>

namespace Pictures {

// The sprite pictures' transparent colour: red 128, green 128, blue 0.
inline constexpr QRgb KeyColor = 0xFF808000u;

// splitmix64: small, fast and the same on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t Seed) : State(Seed) {}
  std::uint64_t Next();
  double Real();  // [0, 1)
  double Range(double Low, double High) { return Low + (High - Low) * Real(); }
  int Below(int Bound) { return static_cast<int>(Real() * Bound); }

 private:
  std::uint64_t State;
};

QColor Mix(const QColor& A, const QColor& B, double T);
QColor Scale(const QColor& C, double Factor);
QColor WithAlpha(QColor C, int Alpha);
QFont Face(const QString& Family, int PixelSize, bool Bold, double Spacing = 100.0);
// A text outline whose bounding box is centred on Centre.
QPainterPath CentredText(const QString& Text, const QFont& Font, QPointF Centre);

// An opaque picture filled with one colour.
QImage NewPicture(int Width, int Height, const QColor& Fill);
// A fully transparent canvas for sprites.
QImage NewSprite(int Width, int Height);
// The fraction of each pixel that Path covers, as alpha 0..255.
QImage CoverageOf(const QPainterPath& Path, int Width, int Height);
// Pixels less than half covered become KeyColor; the rest are opaque in
// their own colour, never exactly KeyColor.
QImage FinishSprite(const QImage& Drawn);
// Darkens every opaque pixel of a finished sprite that touches the key.
void Outline(QImage& Sprite, double Factor);

void AddNoise(QImage& Picture, Rng& Random, int Amount);
void Vignette(QPainter& P, const QRectF& Area, int Strength);
void Stars(QPainter& P, Rng& Random, int Count, const QRectF& Area, int MaxBrightness);
// A glossy brick, as on the title screen and the icon.
void GlossyBrick(QPainter& P, const QRectF& Box, const QColor& Base);
// An engraved caption: a dark cut with a lit lower edge.
void Engrave(QPainter& P, const QString& Text, const QFont& Font, QPointF Centre,
             const QColor& Face);
void Rivet(QPainter& P, QPointF Centre, double Radius);

// The painters.
QImage Ball();
enum class PaddleLook { Normal, Large, Small, Glue };
QImage Paddle(PaddleLook Look);
QImage Capsule();
// The programs' icons, square at any size, and the same picture as SVG.
enum class IconKind { Game, Editor };
QImage Icon(IconKind Kind, int Size);
QByteArray IconSvg(IconKind Kind);
QImage Logo();
QImage Hud();
QImage Paused();
QImage GameOver();
QImage Backdrop();
QImage LevelBackground(int Number);  // 1..6
QImage MountainLake();
// The backgrounds of the Lantern Road set, one for each of its levels.
inline constexpr int LanternRoadLevels = 22;
QImage LanternRoadBackground(int Number);  // 1..LanternRoadLevels

}  // namespace Pictures
