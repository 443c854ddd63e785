// The small pictures: ball, paddles and capsule. The sprites are shaded
// pixel by pixel so that their edges stay crisp against the key colour.
#include "PictureKit.h"

#include <algorithm>
#include <cmath>

namespace Pictures {

namespace {

// Light across a bar lit from above: a bright band in the upper third,
// falling off towards the bottom edge.
double BarLight(double T) {
  // The light peaks near T = 0.27 at about 1.10, then sinks to 0.37 at T = 1. The part above 1 is
  // what makes Lit whiten the band.
  return 0.62 + 0.55 * std::exp(-std::pow((T - 0.27) / 0.16, 2.0)) - 0.25 * T;
}

QColor Lit(const QColor& Base, double Light) {
  // Up to 1 the colour is only darkened; above it, white is mixed in, so a light of 1.1 asks for a
  // mix of 0.16.
  if (Light <= 1.0) return Scale(Base, Light);
  return Mix(Base, Qt::white, (Light - 1.0) * 1.6);
}

// Coverage of a shape, read as inside or outside per pixel.
struct Shape {
  QImage Coverage;
  // The threshold turns soft coverage into a hard edge. There is no bounds check, so callers loop
  // over the same size they gave RoundedBar.
  bool Inside(int X, int Y) const { return qAlpha(Coverage.pixel(X, Y)) >= 128; }
};

Shape RoundedBar(int Width, int Height, double Radius) {
  QPainterPath Path;
  Path.addRoundedRect(QRectF(0, 0, Width, Height), Radius, Radius);
  return {CoverageOf(Path, Width, Height)};
}

struct PaddleColours {
  QColor Body;
  QColor Cap;
  // In pixels at each end, including the dark seam column.
  int CapWidth;
};

PaddleColours ColoursOf(PaddleLook Look) {
  switch (Look) {
    case PaddleLook::Large:
      return {QColor(232, 176, 52), QColor(40, 72, 190), 11};
    case PaddleLook::Small:
      return {QColor(150, 86, 228), QColor(178, 184, 196), 7};
    case PaddleLook::Glue:
      return {QColor(72, 88, 84), QColor(52, 62, 60), 8};
    case PaddleLook::Normal:
      break;
  }
  return {QColor(172, 188, 210), QColor(208, 40, 46), 9};
}

int WidthOf(PaddleLook Look) {
  switch (Look) {
    case PaddleLook::Large:
      return 90;
    case PaddleLook::Small:
      return 40;
    default:
      return 60;
  }
}

// How far the glue reaches down from the top edge in column X: a wavy
// coat with three drips hanging from it.
double GlueDepth(int X, int Width) {
  // The two waves keep the coat between 3.0 and 5.6 deep.
  double Depth = 4.3 + 0.8 * std::sin(X * 0.55) + 0.5 * std::sin(X * 1.3 + 1.0);
  const struct {
    double Centre, HalfWidth, Length;
  } Drips[] = {{Width * 0.22, 1.8, 10.5}, {Width * 0.55, 2.2, 12.5}, {Width * 0.8, 1.6, 9.0}};
  for (const auto& D : Drips) {
    const double U = (X + 0.5 - D.Centre) / D.HalfWidth;
    // The fourth power keeps a drip nearly full length until close to its sides: at U = 0.5 it
    // still has 97% of it. The test on U keeps the root real, and max lets the coat show where it
    // is deeper.
    if (std::abs(U) < 1.0) Depth = std::max(Depth, D.Length * std::sqrt(1.0 - U * U * U * U));
  }
  return Depth;
}

}  // namespace

QImage Ball() {
  constexpr int Size = 10;
  constexpr double Radius = 4.9;
  QImage Img = NewSprite(Size, Size);
  const double Lx = -0.48, Ly = -0.62, Lz = 0.62;
  const double Ln = std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
  // Half vector between the light and a viewer straight ahead at (0, 0, 1), hence the added 1. Ly
  // is negative because Y grows downwards.
  const double Hx = Lx / Ln, Hy = Ly / Ln, Hz = Lz / Ln + 1.0;
  const double Hn = std::sqrt(Hx * Hx + Hy * Hy + Hz * Hz);
  const QColor Base(222, 230, 246);
  for (int Y = 0; Y < Size; ++Y)
    for (int X = 0; X < Size; ++X) {
      const double Nx = (X + 0.5 - Size / 2.0) / Radius, Ny = (Y + 0.5 - Size / 2.0) / Radius;
      const double R2 = Nx * Nx + Ny * Ny;
      // Outside the disc there is no surface, and the root below would be of a negative number.
      if (R2 > 1.0) continue;
      const double Nz = std::sqrt(1.0 - R2);
      const double Diffuse = std::max(0.0, (Nx * Lx + Ny * Ly + Nz * Lz) / Ln);
      const double Shine = std::pow(std::max(0.0, (Nx * Hx + Ny * Hy + Nz * Hz) / Hn), 24.0);
      QColor C = Scale(Base, 0.38 + 0.72 * Diffuse);
      C = Mix(C, Qt::white, Shine * 0.9);
      Img.setPixelColor(X, Y, C);
    }
  QImage Out = FinishSprite(Img);
  Outline(Out, 0.78);
  return Out;
}

QImage Paddle(PaddleLook Look) {
  const int Width = WidthOf(Look), Height = 15;
  const PaddleColours Colours = ColoursOf(Look);
  const Shape Bar = RoundedBar(Width, Height, 6.0);
  QImage Img = NewSprite(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      if (!Bar.Inside(X, Y)) continue;
      const bool Cap = X < Colours.CapWidth || X >= Width - Colours.CapWidth;
      double Light = BarLight((Y + 0.5) / Height);
      // The innermost column of each cap is darkened as a seam: columns 8 and 51 for a width of 60
      // and caps of 9.
      if (X == Colours.CapWidth - 1 || X == Width - Colours.CapWidth) Light *= 0.55;
      QColor C = Lit(Cap ? Colours.Cap : Colours.Body, Light);
      const int FromCentre = X - Width / 2;
      // The widths are even, so no single column is the middle; the stripe takes the two beside
      // it, 29 and 30 of 60.
      if (Look == PaddleLook::Normal && (FromCentre == 0 || FromCentre == -1) && Y > 2 && Y < 12)
        C = Lit(QColor(70, 215, 255), Light * 1.05);
      if (Look == PaddleLook::Large && Y > 3 && Y < 12 &&
          (FromCentre == -7 || FromCentre == 0 || FromCentre == 7))
        C = Scale(C, 0.62);
      // Glue comes last so that it covers body, caps and seams alike.
      if (Look == PaddleLook::Glue) {
        const double Depth = GlueDepth(X, Width);
        if (Y + 0.5 < Depth) {
          const double T = (Y + 0.5) / Depth;
          C = Lit(QColor(104, 222, 58), 1.12 - 0.45 * T);
          if (Y == 0) C = QColor(196, 255, 150);
          // Only drips exceed 7. This lights their lowest glue pixel, the one whose neighbour
          // below fails the depth test: row 11 for a depth of 12.5.
          if (Depth > 7.0 && Y + 1.5 >= Depth) C = QColor(150, 245, 110);
        }
      }
      Img.setPixelColor(X, Y, C);
    }
  QImage Out = FinishSprite(Img);
  Outline(Out, 0.6);
  return Out;
}

QImage Capsule() {
  constexpr int Width = 30, Height = 15;
  // A radius of half the height makes the ends semicircles.
  const Shape Pill = RoundedBar(Width, Height, 7.5);
  const QColor Left(226, 52, 58), Middle(240, 242, 248), Right(246, 184, 42);
  QImage Img = NewSprite(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      if (!Pill.Inside(X, Y)) continue;
      double Light = BarLight((Y + 0.5) / Height);
      const QColor& Base = X < 9 ? Left : X > 20 ? Right : Middle;
      if (X == 9 || X == 20) Light *= 0.6;
      // White gets a narrower range of light, so its lower edge stays at about 0.91 instead of
      // 0.38. Coming after the seam factor, this softens the seams too.
      if (Base == Middle) Light = 0.8 + 0.3 * Light;
      Img.setPixelColor(X, Y, Lit(Base, Light));
    }
  QImage Out = FinishSprite(Img);
  Outline(Out, 0.55);
  return Out;
}

}  // namespace Pictures
