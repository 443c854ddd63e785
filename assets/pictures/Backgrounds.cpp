// The field's backgrounds: the default backdrop, six level themes and the
// mountain lake. They stay dark and soft so that bricks and ball read well
// on top of them.
#include "PictureKit.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Pictures {

namespace {

// The size shared by Backdrop and the six level themes; the helpers below rely on it too.
// MountainLake keeps its own, lower size.
constexpr int W = 525, H = 495;
constexpr double Pi = std::numbers::pi;

// A skyline by midpoint displacement: Base is its mean height, Spread the
// first displacement, Roughness how fast the detail dies out.
std::vector<double> Ridge(Rng& Random, int Width, double Base, double Spread, double Roughness) {
  // N becomes the smallest power of two that is not below Width, so that halving Step keeps
  // landing on whole indices. A Width of 525 gives N = 1024, and the passes run with Step 1024,
  // 512 and so on down to 2.
  int N = 1;
  while (N < Width) N <<= 1;
  std::vector<double> Y(N + 1);
  // The two ends have to be set before the loop, because the first pass takes its midpoint from
  // them.
  Y[0] = Base + Random.Range(-Spread, Spread) * 0.5;
  Y[N] = Base + Random.Range(-Spread, Spread) * 0.5;
  for (int Step = N; Step > 1; Step /= 2) {
    for (int I = Step / 2; I < N; I += Step)
      Y[I] = (Y[I - Step / 2] + Y[I + Step / 2]) / 2 + Random.Range(-Spread, Spread);
    // With Spread 40 and Roughness 0.55 the passes displace by up to 40, 22, 12.1 and so on: large
    // hills first, then finer and finer teeth.
    Spread *= Roughness;
  }
  // Keeps indices 0 to Width inclusive, so a shape built from the result reaches the right edge of
  // the picture. For 525 that is roughly the left half of the 1024 steps computed.
  Y.resize(Width + 1);
  return Y;
}

// Turns a line of heights, one per pixel column, into a closed area reaching down to Bottom.
// Heights are y values, so a smaller number is a higher summit. Top must hold at least one entry,
// since size() - 1 is unsigned.
QPainterPath Below(const std::vector<double>& Top, double Bottom) {
  QPainterPath Path;
  Path.moveTo(0, Bottom);
  for (size_t X = 0; X < Top.size(); ++X) Path.lineTo(double(X), Top[X]);
  Path.lineTo(double(Top.size() - 1), Bottom);
  Path.closeSubpath();
  return Path;
}

// Base is the y of the foot, and the tree grows upwards from it in three triangles that get lower
// and wider. For Height 40 the top tier runs from 40 to 24.8 above Base with a half width of about
// 6.2, the lowest from 20 to 7.2 with about 11.8.
void Pine(QPainter& P, double X, double Base, double Height, const QColor& C) {
  QPainterPath Tree;
  const double Half = Height * 0.28;
  for (int Tier = 0; Tier < 3; ++Tier) {
    const double Top = Base - Height + Tier * Height * 0.25;
    const double Low = Base - Height * 0.18 - (2 - Tier) * Height * 0.22;
    const double Reach = Half * (0.55 + Tier * 0.25);
    Tree.moveTo(X, Top);
    Tree.lineTo(X + Reach, Low);
    Tree.lineTo(X - Reach, Low);
    Tree.closeSubpath();
  }
  Tree.addRect(QRectF(X - Height * 0.04, Base - Height * 0.2, Height * 0.08, Height * 0.2));
  P.fillPath(Tree, C);
}

// Paints the whole W x H area with a vertical gradient, so with opaque colours it must come before
// the other shapes. MiddleAt is the share of the height at which Middle is reached: 0.55 puts it
// at about y = 272.
void Fill(QPainter& P, const QColor& Top, const QColor& Middle, const QColor& Bottom,
          double MiddleAt = 0.5) {
  QLinearGradient G(0, 0, 0, H);
  G.setColorAt(0, Top);
  G.setColorAt(MiddleAt, Middle);
  G.setColorAt(1, Bottom);
  P.fillRect(QRectF(0, 0, W, H), G);
}

QImage NightSky() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  // One generator feeds stars, dust, hills and pines in turn. Adding or removing a draw changes
  // what comes after it, so a small edit near the top can reshape the hills.
  Rng Random(101);
  Fill(P, QColor(3, 5, 16), QColor(12, 16, 40), QColor(26, 30, 62), 0.55);
  // The milky way: a faint diagonal band of dust and small stars.
  P.save();
  // Moves the origin to the band's centre first, so that the rotation turns the band about its own
  // middle. The restore below puts the stars back into plain picture coordinates.
  P.translate(W / 2.0, H / 2.0 - 60);
  P.rotate(-28);
  QLinearGradient Band(0, -70, 0, 70);
  Band.setColorAt(0, QColor(120, 120, 170, 0));
  Band.setColorAt(0.5, QColor(120, 120, 170, 26));
  Band.setColorAt(1, QColor(120, 120, 170, 0));
  P.fillRect(QRectF(-450, -70, 900, 140), Band);
  P.restore();
  Stars(P, Random, 240, QRectF(0, 0, W, 420), 175);
  for (int I = 0; I < 500; ++I) {
    // T runs along the band and S across it. The sum of two random numbers less one gathers around
    // zero, so the dust is dense near the middle line and thins out towards 45 pixels on either
    // side.
    const double T = Random.Range(-1, 1), S = (Random.Real() + Random.Real() - 1.0) * 45;
    // Rotates the point by hand with the same centre and the same -28 degrees as the band above;
    // change both together or the dust leaves its band. T = 1 with S = 0 lands near (633, -10),
    // outside the picture, so the dust runs past the edges.
    const QPointF At(
        W / 2.0 + T * 420 * std::cos(-28 * Pi / 180) - S * std::sin(-28 * Pi / 180),
        H / 2.0 - 60 + T * 420 * std::sin(-28 * Pi / 180) + S * std::cos(-28 * Pi / 180));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(160, 160, 200, 30 + Random.Below(60)));
    P.drawEllipse(At, 0.6, 0.6);
  }
  // A pale crescent moon.
  const QPointF Moon(420, 78);
  QRadialGradient Halo(Moon, 70);
  Halo.setColorAt(0, QColor(150, 160, 200, 45));
  Halo.setColorAt(1, QColor(150, 160, 200, 0));
  // The pen is still off from the dust loop; with a pen the halo would get a hard rim.
  P.setBrush(Halo);
  P.drawEllipse(Moon, 70, 70);
  // The crescent is a disc of radius 20 minus one of radius 18 shifted up and to the left. The
  // shift is about 10.3 pixels long, so the upper left edge vanishes and the lower right keeps a
  // sickle about 12 pixels thick.
  QPainterPath Disc, Bite;
  Disc.addEllipse(Moon, 20, 20);
  Bite.addEllipse(Moon + QPointF(-9, -5), 18, 18);
  P.fillPath(Disc.subtracted(Bite), QColor(175, 178, 160));
  // Hills.
  P.fillPath(Below(Ridge(Random, W, 420, 40, 0.55), H), QColor(14, 16, 34));
  P.fillPath(Below(Ridge(Random, W, 458, 26, 0.5), H), QColor(7, 8, 18));
  for (int I = 0; I < 14; ++I)
    Pine(P, Random.Range(0, W), H - Random.Range(0, 12), Random.Range(24, 46), QColor(4, 5, 12));
  P.end();
  return Img;
}

QImage Ocean() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(202);
  Fill(P, QColor(14, 62, 86), QColor(6, 32, 54), QColor(2, 10, 22), 0.45);
  // Light falling in from the surface.
  P.setPen(Qt::NoPen);
  for (int I = 0; I < 7; ++I) {
    const double X = Random.Range(-40, W), Top = Random.Range(8, 28), Bottom = Random.Range(50, 90);
    QPainterPath Ray;
    Ray.moveTo(X, 0);
    Ray.lineTo(X + Top, 0);
    // Top and Bottom are widths here, not heights. With X = 100, Top = 20 and Bottom = 70 the ray
    // covers x 100 to 120 at the surface and 260 to 350 at its lower end, so it slants right and
    // widens.
    Ray.lineTo(X + Top + 160 + Bottom, H * 0.85);
    Ray.lineTo(X + 160, H * 0.85);
    Ray.closeSubpath();
    // The gradient ends exactly where the ray ends, so the light fades to nothing instead of
    // stopping at a visible edge.
    QLinearGradient G(0, 0, 0, H * 0.85);
    G.setColorAt(0, QColor(170, 230, 240, 30));
    G.setColorAt(1, QColor(170, 230, 240, 0));
    P.fillPath(Ray, G);
  }
  // Ripples of the surface.
  for (int I = 0; I < 40; ++I) {
    // Squaring crowds the ripples near the surface: a random 0.5 gives y = 15, not 30.
    const double Y = std::pow(Random.Real(), 2.0) * 60, X = Random.Range(-20, W);
    P.setPen(QPen(QColor(150, 220, 235, 30), 1.0));
    P.drawLine(QPointF(X, Y), QPointF(X + Random.Range(15, 50), Y + Random.Range(-1, 1)));
  }
  // Fish far off.
  for (int I = 0; I < 9; ++I) {
    const QPointF At(Random.Range(20, W - 20), Random.Range(120, 360));
    // Dir is 1 for a fish facing right and -1 for one facing left; the tail is placed on the
    // opposite side.
    const double L = Random.Range(8, 16), Dir = Random.Below(2) ? 1.0 : -1.0;
    QPainterPath Fish;
    Fish.addEllipse(At, L, L * 0.38);
    QPainterPath Tail;
    Tail.moveTo(At + QPointF(-Dir * L * 0.85, 0));
    Tail.lineTo(At + QPointF(-Dir * L * 1.5, -L * 0.4));
    Tail.lineTo(At + QPointF(-Dir * L * 1.5, L * 0.4));
    Tail.closeSubpath();
    // Body and tail overlap and the colour is translucent. Uniting them first keeps the overlap
    // from being painted twice and showing up darker.
    P.fillPath(Fish.united(Tail), QColor(4, 22, 38, 150));
  }
  // The sea floor, weed and rocks.
  P.fillPath(Below(Ridge(Random, W, 462, 18, 0.5), H), QColor(26, 34, 36));
  for (int I = 0; I < 22; ++I) {
    const double X = Random.Range(0, W), Tall = Random.Range(40, 120);
    const double Sway = Random.Range(-14, 14), Phase = Random.Range(0, 2 * Pi);
    QPainterPath Weed;
    Weed.moveTo(X, H);
    for (int S = 1; S <= 12; ++S) {
      const double T = S / 12.0;
      // The sideways lean grows with T up to Sway at the tip, while the sine adds a curl of up to
      // 5 pixels. T * 7 is a little over one full wave along the stalk, and Phase keeps neighbours
      // from curling alike.
      Weed.lineTo(X + Sway * T + 5 * std::sin(Phase + T * 7), H - 8 - Tall * T);
    }
    P.setPen(QPen(QColor(12, 52, 40, 200), Random.Range(2, 4), Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills an open path when a brush is set, which would turn a curled stalk into a
    // patch of colour.
    P.setBrush(Qt::NoBrush);
    P.drawPath(Weed);
  }
  for (int I = 0; I < 7; ++I) {
    const QPointF At(Random.Range(0, W), H - Random.Range(4, 14));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(16, 22, 26));
    P.drawEllipse(At, Random.Range(14, 30), Random.Range(8, 14));
  }
  // Bubbles drifting up.
  for (int I = 0; I < 46; ++I) {
    const QPointF At(Random.Range(0, W), Random.Range(20, H - 30));
    // The radius lies between 1.2 and 6.2, and squaring favours small bubbles: a random 0.5 gives
    // 2.45.
    const double R = 1.2 + std::pow(Random.Real(), 2.0) * 5.0;
    P.setPen(QPen(QColor(160, 220, 235, 70), 0.9));
    P.setBrush(QColor(160, 220, 235, 14));
    P.drawEllipse(At, R, R);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(220, 250, 255, 90));
    P.drawEllipse(At + QPointF(-R * 0.35, -R * 0.35), R * 0.25, R * 0.25);
  }
  P.end();
  return Img;
}

QImage DesertDusk() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(303);
  // The gradient stops at 320, near the horizon, so that its colours are spent on the visible sky.
  // Below that Qt carries the last colour on, and the dunes cover it.
  QLinearGradient Sky(0, 0, 0, 320);
  Sky.setColorAt(0, QColor(22, 14, 40));
  Sky.setColorAt(0.55, QColor(70, 32, 62));
  Sky.setColorAt(1, QColor(140, 68, 52));
  P.fillRect(QRectF(0, 0, W, H), Sky);
  Stars(P, Random, 70, QRectF(0, 0, W, 150), 140);
  // The setting sun, half gone.
  const QPointF Sun(330, 312);
  QRadialGradient Glow(Sun, 190);
  Glow.setColorAt(0, QColor(240, 150, 80, 90));
  Glow.setColorAt(1, QColor(240, 150, 80, 0));
  P.setPen(Qt::NoPen);
  P.setBrush(Glow);
  P.drawEllipse(Sun, 190, 190);
  P.setBrush(QColor(205, 118, 66));
  // The disc spans y 272 to 352. It has to be painted before the dunes, because the first of them,
  // around y = 310, is what hides its lower part.
  P.drawEllipse(Sun, 40, 40);
  // Thin clouds across the sun.
  for (int I = 0; I < 5; ++I) {
    const double Y = 250 + I * 13 + Random.Range(-4, 4);
    P.setBrush(QColor(60, 26, 50, 110));
    P.drawRoundedRect(QRectF(Random.Range(-40, 300), Y, Random.Range(150, 300), 3.5), 2, 2);
  }
  // Dunes, far to near; each with a lit crest.
  const QColor Dunes[] = {QColor(96, 52, 46), QColor(72, 38, 38), QColor(48, 26, 30),
                          QColor(30, 16, 22)};
  for (int Layer = 0; Layer < 4; ++Layer) {
    const double Base = 310 + Layer * 45;
    const double A = Random.Range(14, 30), F = Random.Range(0.008, 0.016), Ph = Random.Range(0, 6);
    std::vector<double> Top(W + 1);
    for (int X = 0; X <= W; ++X)
      Top[X] = Base - A * std::sin(X * F + Ph) - A * 0.4 * std::sin(X * F * 2.7 + Ph * 1.3);
    P.fillPath(Below(Top, H), Dunes[Layer]);
    QPainterPath Crest;
    Crest.moveTo(0, Top[0]);
    for (int X = 1; X <= W; ++X) Crest.lineTo(X, Top[X]);
    P.setPen(QPen(Mix(Dunes[Layer], QColor(230, 140, 90), 0.35), 1.2));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Crest);
    P.setPen(Qt::NoPen);
  }
  // Ripples in the near sand.
  for (int I = 0; I < 30; ++I) {
    const double Y = Random.Range(440, H), X = Random.Range(-20, W);
    P.setPen(QPen(QColor(60, 32, 34, 160), 1.0));
    // Qt counts arc angles in sixteenths of a degree. This starts at 20 degrees and sweeps 140,
    // which leaves the flat upper arch of the ellipse.
    P.drawArc(QRectF(X, Y, Random.Range(30, 70), 8), 20 * 16, 140 * 16);
  }
  P.end();
  return Img;
}

QImage CircuitBoard() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  Rng Random(404);
  Fill(P, QColor(6, 30, 22), QColor(5, 24, 18), QColor(3, 16, 12));
  P.setRenderHint(QPainter::Antialiasing);
  // A faint grid, as on a board's silk screen.
  P.setPen(QPen(QColor(12, 40, 30), 1.0));
  // The half pixel puts the line on the centre of a pixel column. Without it antialiasing would
  // smear the line over two columns.
  for (int X = 0; X < W; X += 35) P.drawLine(QPointF(X + 0.5, 0), QPointF(X + 0.5, H));
  for (int Y = 0; Y < H; Y += 45) P.drawLine(QPointF(0, Y + 0.5), QPointF(W, Y + 0.5));

  // Traces wander on a 15-pixel grid, turning by 45 degrees at most.
  const int Dx[] = {1, 1, 0, -1, -1, -1, 0, 1}, Dy[] = {0, 1, 1, 1, 0, -1, -1, -1};
  const QColor Trace(22, 78, 50), Pad(36, 116, 70), Hole(4, 20, 14);
  std::vector<QPointF> Ends;
  for (int I = 0; I < 46; ++I) {
    // Starts on a grid point from 0 to 35 across and 0 to 33 down, both borders included, with an
    // even and therefore straight heading. The walk itself has no bounds; what leaves the picture
    // is clipped.
    int Gx = Random.Below(W / 15 + 1), Gy = Random.Below(H / 15 + 1), Dir = Random.Below(4) * 2;
    QPainterPath Path;
    Path.moveTo(Gx * 15.0, Gy * 15.0);
    Ends.push_back(QPointF(Gx * 15.0, Gy * 15.0));
    const int Steps = 4 + Random.Below(18);
    for (int S = 0; S < Steps; ++S) {
      // Adding 7 modulo 8 is a turn back by one without going negative: heading 0 becomes 7.
      if (Random.Real() < 0.25) Dir = (Dir + (Random.Below(2) ? 1 : 7)) % 8;
      Gx += Dx[Dir];
      Gy += Dy[Dir];
      Path.lineTo(Gx * 15.0, Gy * 15.0);
    }
    Ends.push_back(QPointF(Gx * 15.0, Gy * 15.0));
    // Lights six of the 46 traces: 0, 9, 18, 27, 36 and 45. Their wide, faint stroke goes down
    // first so that it shows as a glow around the core. Being multiples of three, they also get
    // the wider 3.0 pen.
    const bool Lit = I % 9 == 0;
    if (Lit) {
      P.setPen(QPen(QColor(70, 230, 150, 28), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      P.drawPath(Path);
    }
    P.setPen(QPen(Lit ? QColor(40, 130, 84) : Trace, I % 3 ? 2.0 : 3.0, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Path);
  }
  // Pads are painted in a pass of their own, after the last trace, so that no trace runs over a
  // pad or its hole.
  for (const QPointF& At : Ends) {
    P.setPen(Qt::NoPen);
    P.setBrush(Pad);
    P.drawEllipse(At, 3.6, 3.6);
    P.setBrush(Hole);
    P.drawEllipse(At, 1.4, 1.4);
  }
  // Chips.
  const QFont Label = Face("DejaVu Sans Mono", 9, true);
  for (int I = 0; I < 6; ++I) {
    // Cells of 35, 70 or 105 by 30, 45 or 60, less a margin for the pins and the gap. The furthest
    // chip ends at x = 519 and y = 463, so chips stay inside the picture.
    const double Cw = 35 * (1 + Random.Below(3)), Ch = 30 + 15 * Random.Below(3);
    const QRectF Chip(35 * Random.Below(13) + 6, 15 * Random.Below(28) + 8, Cw - 12, Ch - 10);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0, 0, 0, 90));
    P.drawRect(Chip.translated(3, 3));
    P.setBrush(QColor(60, 78, 66));
    // Pins sit just outside the upper and lower edges, 6 pixels apart. The narrowest body, 23
    // pixels wide, gets three per side.
    for (double X = Chip.left() + 4; X < Chip.right() - 3; X += 6) {
      P.drawRect(QRectF(X, Chip.top() - 4, 2.5, 4));
      P.drawRect(QRectF(X, Chip.bottom(), 2.5, 4));
    }
    QLinearGradient Body(Chip.topLeft(), Chip.bottomLeft());
    Body.setColorAt(0, QColor(26, 30, 30));
    Body.setColorAt(1, QColor(12, 14, 14));
    P.setBrush(Body);
    P.setPen(QPen(QColor(44, 56, 50), 1.0));
    P.drawRect(Chip);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(40, 48, 46));
    P.drawEllipse(Chip.topLeft() + QPointF(4, 4), 1.5, 1.5);
    // The narrowest chips are 23 pixels wide and stay blank; those of 58 and 93 have room for the
    // label.
    if (Chip.width() > 40) {
      P.setFont(Label);
      P.setPen(QColor(52, 66, 60));
      P.drawText(Chip, Qt::AlignCenter, QString("VM%1").arg(10 + I * 7));
    }
  }
  Vignette(P, QRectF(0, 0, W, H), 110);
  P.end();
  return Img;
}

QImage Aurora() {
  // The constructor leaves the pixels unset, which is fine because the loop below writes each of
  // them. Format_RGB32 also gives the four bytes per pixel that the cast to QRgb needs.
  QImage Img(W, H, QImage::Format_RGB32);
  Rng Random(505);
  struct Curtain {
    // Base is the mean y of the curtain's lower hem and Height how far the light reaches above it.
    // A, F and P are amplitude, frequency and phase of a broad wave (1) and a fine one (2) that
    // bend the hem.
    double Base, Height, A1, F1, P1, A2, F2, P2, Strength;
  };
  std::vector<Curtain> Curtains;
  // Hems hang at 150, 205 and 260, with strengths 0.55, 0.43 and 0.31. The values fill the struct
  // by position, so reordering its fields means reordering this list.
  for (int I = 0; I < 3; ++I)
    Curtains.push_back({150.0 + I * 55, 110.0 + Random.Range(0, 60), Random.Range(20, 45),
                        Random.Range(0.008, 0.016), Random.Range(0, 2 * Pi), Random.Range(6, 14),
                        Random.Range(0.03, 0.05), Random.Range(0, 2 * Pi), 0.55 - I * 0.12});
  // Vertical rays: smoothed noise along x.
  std::vector<double> Rays(W);
  double Smooth = 0.5;
  for (int X = 0; X < W; ++X) {
    // A running average: a column keeps 0.8 of its left neighbour, so brightness changes gradually
    // and reads as soft rays instead of single-pixel noise.
    Smooth = Smooth * 0.8 + Random.Real() * 0.2;
    Rays[X] = Smooth;
  }
  const QColor SkyTop(3, 5, 14), SkyLow(10, 22, 34);
  const QColor Green(60, 235, 150), Violet(150, 70, 200);
  for (int Y = 0; Y < H; ++Y) {
    QRgb* Line = reinterpret_cast<QRgb*>(Img.scanLine(Y));
    const QColor Sky = Mix(SkyTop, SkyLow, double(Y) / H);
    for (int X = 0; X < W; ++X) {
      double R = Sky.red(), G = Sky.green(), B = Sky.blue();
      for (const Curtain& C : Curtains) {
        const double Yb =
            C.Base + C.A1 * std::sin(X * C.F1 + C.P1) + C.A2 * std::sin(X * C.F2 + C.P2);
        double V = 0.0, T = 0.0;
        // T is 0 at the hem and 1 at the top. Light is full at the hem and falls off upwards:
        // halfway up V is about 0.33. Below the hem it dies within a few pixels, to about 0.14
        // after 8. Both branches meet at 1, so no seam shows, and above the top V stays 0.
        if (Y <= Yb && Y >= Yb - C.Height) {
          T = (Yb - Y) / C.Height;
          V = std::pow(1.0 - T, 1.6);
        } else if (Y > Yb) {
          V = std::exp(-(Y - Yb) / 4.0);
        }
        V *= C.Strength * (0.45 + 0.9 * Rays[X]);
        const QColor Tint = Mix(Green, Violet, T * 1.3);
        R += Tint.red() * V * 0.5;
        G += Tint.green() * V * 0.5;
        B += Tint.blue() * V * 0.5;
      }
      // qRgb keeps the low eight bits of a channel, so a sum beyond 255 would wrap around to a
      // dark value without the limit.
      Line[X] = qRgb(std::min(255, int(R)), std::min(255, int(G)), std::min(255, int(B)));
    }
  }
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  // Adding the stars' light lets them shine through the curtains. The mode has to go back to
  // SourceOver before the ground, as dark hills would otherwise brighten the sky instead of hiding
  // it.
  P.setCompositionMode(QPainter::CompositionMode_Plus);
  Stars(P, Random, 160, QRectF(0, 0, W, 400), 130);
  P.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Snow fields and a dark forest.
  P.fillPath(Below(Ridge(Random, W, 425, 30, 0.55), H), QColor(22, 32, 46));
  P.fillPath(Below(Ridge(Random, W, 462, 14, 0.5), H), QColor(30, 42, 56));
  for (int I = 0; I < 26; ++I) {
    const double X = Random.Range(-10, W + 10);
    Pine(P, X, H - Random.Range(0, 30), Random.Range(26, 60), QColor(5, 9, 15));
  }
  P.end();
  return Img;
}

QImage Volcanic() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(606);
  Fill(P, QColor(14, 5, 6), QColor(38, 12, 10), QColor(20, 7, 6), 0.5);
  // The glow, the lit mouth and the smoke are placed from this point, but the mountain's rim and
  // the lava below use plain numbers around it. Move them together.
  const QPointF Crater(262, 205);
  QRadialGradient Glow(Crater, 200);
  Glow.setColorAt(0, QColor(255, 90, 20, 90));
  Glow.setColorAt(1, QColor(255, 60, 10, 0));
  P.fillRect(QRectF(0, 0, W, H), Glow);
  QRadialGradient Mouth(Crater, 46);
  Mouth.setColorAt(0, QColor(255, 180, 70, 210));
  Mouth.setColorAt(1, QColor(255, 80, 20, 0));
  P.setPen(Qt::NoPen);
  P.setBrush(Mouth);
  P.drawEllipse(Crater, 46, 30);
  // Smoke rising from the crater and drifting right.
  for (int I = 0; I < 70; ++I) {
    // T is a puff's age. At 0.5 it has drifted 85 right and 95 up beyond its start, with radius 34
    // and alpha 24, so the smoke widens and thins as it climbs. The mountain, painted later,
    // covers its lower part.
    const double T = Random.Real();
    const QPointF At(Crater.x() + T * 170 + Random.Range(-20, 20),
                     Crater.y() - 14 - T * 190 + Random.Range(-14, 14));
    const double R = 14 + T * 40;
    P.setBrush(QColor(46, 34, 34, static_cast<int>(34 - 20 * T)));
    P.drawEllipse(At, R, R * 0.8);
  }
  // The mountain.
  QPainterPath Mountain;
  Mountain.moveTo(-10, H);
  Mountain.cubicTo(90, 420, 190, 280, 232, 206);
  Mountain.lineTo(246, 201);
  Mountain.lineTo(262, 207);
  Mountain.lineTo(280, 200);
  Mountain.lineTo(294, 206);
  Mountain.cubicTo(340, 290, 440, 420, W + 10, H);
  Mountain.closeSubpath();
  QLinearGradient Rock(0, 200, 0, H);
  Rock.setColorAt(0, QColor(58, 26, 20));
  Rock.setColorAt(1, QColor(16, 8, 8));
  P.fillPath(Mountain, Rock);
  P.setPen(QPen(QColor(255, 150, 60, 170), 1.5));
  P.setBrush(Qt::NoBrush);
  // Retraces the five rim points of the mountain path; a change to one needs the same change in
  // the other.
  P.drawPolyline(QPolygonF({QPointF(232, 206), QPointF(246, 201), QPointF(262, 207),
                            QPointF(280, 200), QPointF(294, 206)}));
  // Lava running down its flanks.
  P.save();
  // The flows wander at random, and the clip keeps them from running into the sky beside the
  // flanks.
  P.setClipPath(Mountain);
  for (int I = 0; I < 5; ++I) {
    QPainterPath Flow;
    double X = 240 + I * 11, Y = 204;
    Flow.moveTo(X, Y);
    // The middle flow goes almost straight down and the outer ones lean outwards. The sideways
    // step grows with S, up to 2.45 times its first size, to follow flanks that spread towards the
    // foot.
    const double Lean = (I - 2) * 0.45 + Random.Range(-0.2, 0.2);
    for (int S = 0; S < 30; ++S) {
      Y += 7;
      X += Lean * 7 * (1 + S * 0.05) + Random.Range(-3, 3);
      Flow.lineTo(X, Y);
    }
    P.setPen(QPen(QColor(255, 80, 10, 38), 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Flow);
    P.setPen(QPen(QColor(230, 88, 24, 150), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Flow);
  }
  P.restore();
  // Near rocks with glowing cracks.
  const std::vector<double> Near = Ridge(Random, W, 455, 30, 0.55);
  P.fillPath(Below(Near, H), QColor(12, 6, 6));
  for (int I = 0; I < 10; ++I) {
    // The ridge is kept in Near so that a crack can start 6 pixels below the surface at its own
    // column. The clamp keeps the index within the W + 1 heights.
    double X = Random.Range(0, W), Y = Near[std::clamp(int(X), 0, W)] + 6;
    QPainterPath Crack;
    Crack.moveTo(X, Y);
    for (int S = 0; S < 6; ++S) {
      X += Random.Range(-10, 10);
      Y += Random.Range(3, 8);
      Crack.lineTo(X, Y);
    }
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(230, 80, 20, 120), 1.2));
    P.drawPath(Crack);
  }
  // Embers in the air.
  P.setPen(Qt::NoPen);
  for (int I = 0; I < 90; ++I) {
    const QPointF At(Random.Range(0, W), Random.Range(20, 430));
    P.setBrush(QColor(255, 120 + Random.Below(90), 40, 60 + Random.Below(120)));
    P.drawEllipse(At, 0.7, 0.7);
  }
  Vignette(P, QRectF(0, 0, W, H), 120);
  P.end();
  return Img;
}

}  // namespace

QImage Backdrop() {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  Fill(P, QColor(18, 22, 38), QColor(13, 16, 30), QColor(8, 10, 20));
  P.setRenderHint(QPainter::Antialiasing);
  // A quiet lattice of diamonds.
  P.setPen(QPen(QColor(255, 255, 255, 9), 1.0));
  // Lines lean both ways from the top edge, so the starts must reach H beyond either side to fill
  // the lower corners: the one from (-495, 0) arrives at (0, 495).
  for (int I = -H; I < W + H; I += 30) {
    P.drawLine(QPointF(I, 0), QPointF(I + H, H));
    P.drawLine(QPointF(I, 0), QPointF(I - H, H));
  }
  Vignette(P, QRectF(0, 0, W, H), 120);
  // Painting ends here, so no painter is active on Img when AddNoise alters it.
  P.end();
  Rng Random(7);
  AddNoise(Img, Random, 2);
  return Img;
}

// Numbers 1 to 5 pick their theme and the rest, 6 included, get the volcano. The picture is
// painted anew at each call, so a caller that needs it often should keep it.
QImage LevelBackground(int Number) {
  switch (Number) {
    case 1:
      return NightSky();
    case 2:
      return Ocean();
    case 3:
      return DesertDusk();
    case 4:
      return CircuitBoard();
    case 5:
      return Aurora();
    default:
      return Volcanic();
  }
}

QImage MountainLake() {
  // Shore is the first row of the lake. The 177 lake rows need as many rows of scenery above them,
  // and 228 are there.
  constexpr int LW = 525, LH = 405, Shore = 228;
  QImage Img = NewPicture(LW, LH, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(808);
  QLinearGradient Sky(0, 0, 0, Shore);
  Sky.setColorAt(0, QColor(52, 86, 148));
  Sky.setColorAt(0.6, QColor(150, 150, 178));
  Sky.setColorAt(1, QColor(236, 186, 150));
  P.fillRect(QRectF(0, 0, LW, Shore), Sky);
  QRadialGradient Sun(QPointF(150, Shore - 40), 160);
  Sun.setColorAt(0, QColor(255, 230, 180, 170));
  Sun.setColorAt(1, QColor(255, 200, 150, 0));
  P.fillRect(QRectF(0, 0, LW, Shore), Sun);
  P.setPen(Qt::NoPen);
  for (int I = 0; I < 16; ++I) {
    const QPointF At(Random.Range(-40, LW + 40), Random.Range(20, 110));
    P.setBrush(QColor(255, 240, 235, 40));
    P.drawEllipse(At, Random.Range(30, 80), Random.Range(5, 12));
  }
  // Far peaks with snow, then nearer ridges.
  std::vector<double> Far = Ridge(Random, LW, 0, 9, 0.6);
  const QPointF Peaks[] = {{40, 118}, {150, 92}, {250, 60}, {330, 96}, {430, 70}, {520, 110}};
  for (int X = 0; X <= LW; ++X) {
    double Top = Shore;
    // The smallest y wins, so the highest slope at a column forms the outline and Shore is its
    // floor. The sine gives a peak its own steepness, between 0.55 and 0.95. At X = 250 the third
    // peak yields 60 and its neighbours at least 140.
    for (const QPointF& Peak : Peaks)
      Top = std::min(Top, Peak.y() + std::abs(X - Peak.x()) * (0.75 + 0.2 * std::sin(Peak.x())));
    Far[X] += Top;
  }
  P.fillPath(Below(Far, Shore), QColor(108, 118, 156));
  P.save();
  P.setClipPath(Below(Far, Shore));
  for (const QPointF& Peak : Peaks) {
    // Shade the side turned from the sun.
    QPainterPath Shadow;
    Shadow.moveTo(Peak.x(), Peak.y() - 4);
    Shadow.lineTo(Peak.x() + 90, Shore);
    Shadow.lineTo(Peak.x() + 14, Shore);
    Shadow.closeSubpath();
    P.fillPath(Shadow, QColor(60, 66, 104, 110));
  }
  double Drift = 0.0;
  for (int X = 0; X < LW; ++X) {
    // Pulling the old value back to 0.7 keeps Drift within about 7.3, so the snow's lower edge
    // wavers without wandering off.
    Drift = Drift * 0.7 + Random.Range(-2.2, 2.2);
    // The snow line is y = 112. A summit at 72 is 40 above it and gets about 20 pixels of snow,
    // give or take Drift; the minimum of 1 guards against a negative height.
    const double Snow = 112 - Far[X];
    if (Snow > 0) {
      P.setBrush(QColor(242, 242, 252, 225));
      P.drawRect(QRectF(X, Far[X] - 1, 1, std::max(1.0, Snow * 0.45 + Drift + 2)));
    }
  }
  P.restore();
  QLinearGradient Near(0, 150, 0, Shore);
  Near.setColorAt(0, QColor(70, 86, 108));
  Near.setColorAt(1, QColor(44, 58, 66));
  P.fillPath(Below(Ridge(Random, LW, 175, 36, 0.55), Shore), Near);
  // The step is drawn anew after a tree, giving gaps of 5 to 9 pixels. Starting at -6 lets the row
  // run past the left edge.
  for (int X = -6; X < LW + 6; X += 5 + Random.Below(5))
    Pine(P, X, Shore + 1, Random.Range(14, 30), QColor(20, 40, 32));
  // The scenery has to be finished here, since the loop below reads its rows back from the image.
  P.end();

  // The lake mirrors the scene above, darker, bluer and broken by ripples.
  for (int Y = Shore; Y < LH; ++Y) {
    const int Depth = Y - Shore;
    // Rows slide sideways in a wave of about 7 rows, by 1 pixel at the shore and up to 4.5 at the
    // lower edge.
    const int Shift = static_cast<int>(std::lround(std::sin(Y * 0.9) * (1 + Depth * 0.02)));
    // Depth 0 mirrors row 227 and the last, 176, row 51. The source stays above Shore, so no row
    // is read after being overwritten.
    const int From = std::clamp(Shore - 1 - Depth, 0, Shore - 1);
    QRgb* Line = reinterpret_cast<QRgb*>(Img.scanLine(Y));
    const QRgb* Src = reinterpret_cast<const QRgb*>(Img.constScanLine(From));
    const double Dim = 0.72 - Depth * 0.0014;
    for (int X = 0; X < LW; ++X) {
      const QRgb C = Src[std::clamp(X + Shift, 0, LW - 1)];
      // Red loses most and blue gains a little, which cools the water. White at the shore becomes
      // (156, 174, 197).
      Line[X] = qRgb(int(qRed(C) * Dim * 0.85), int(qGreen(C) * Dim * 0.95),
                     std::min(255, int(qBlue(C) * Dim + 14)));
    }
  }
  QPainter Q(&Img);
  Q.setRenderHint(QPainter::Antialiasing);
  for (int I = 0; I < 70; ++I) {
    // The power crowds the glints towards the shore, and their length doubles 100 rows further
    // down, which suggests distance.
    const double Y = Shore + 4 + std::pow(Random.Real(), 1.5) * (LH - Shore - 4);
    const double X = Random.Range(-30, LW);
    Q.setPen(QPen(QColor(230, 235, 255, 36), 1.0));
    Q.drawLine(QPointF(X, Y), QPointF(X + Random.Range(20, 90) * (1 + (Y - Shore) / 100), Y));
  }
  Q.setPen(QPen(QColor(20, 30, 30, 160), 1.5));
  // Covers the seam between scenery and mirror, so it is drawn last.
  Q.drawLine(QPointF(0, Shore + 0.5), QPointF(LW, Shore + 0.5));
  Q.end();
  return Img;
}

}  // namespace Pictures
