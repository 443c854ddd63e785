// The backgrounds of the Lantern Road level set: one picture a level, each
// drawn from its number. Four scenes take turns (lanterns over a river,
// roofs of a town at night, misty hills, drifting lights) and the sky's hue
// turns a little from one level to the next, so no two are alike. Like the
// game's own backgrounds they stay dark behind the bricks.
#include "PictureKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace Pictures {

namespace {

constexpr int W = 525, H = 495;

// A colour of the given hue (degrees), saturation and value (0..255).
QColor Hue(double Degrees, int Saturation, int Value) {
  return QColor::fromHsv(int(std::fmod(Degrees + 3600.0, 360.0)), Saturation, Value);
}

void Sky(QPainter& P, double Tone) {
  QLinearGradient G(0, 0, 0, H);
  G.setColorAt(0, Hue(Tone, 200, 18));
  G.setColorAt(0.6, Hue(Tone + 20, 170, 46));
  G.setColorAt(1, Hue(Tone + 40, 140, 30));
  P.fillRect(QRectF(0, 0, W, H), G);
}

// A wavy line of hills: Base its mean height, the rest its waves.
QPainterPath Hills(Rng& Random, double Base, double Height) {
  const double F1 = Random.Range(0.006, 0.014), F2 = Random.Range(0.02, 0.04);
  const double P1 = Random.Range(0, 6.3), P2 = Random.Range(0, 6.3);
  QPainterPath Path;
  Path.moveTo(0, H);
  for (int X = 0; X <= W; X += 3)
    Path.lineTo(X, Base - Height * std::sin(X * F1 + P1) - Height * 0.3 * std::sin(X * F2 + P2));
  Path.lineTo(W, H);
  Path.closeSubpath();
  return Path;
}

// A paper lantern: a glowing oval with a dark cap and foot.
void Lantern(QPainter& P, QPointF At, double Size, const QColor& Light) {
  QRadialGradient Glow(At, Size * 3.2);
  Glow.setColorAt(0, WithAlpha(Light, 90));
  Glow.setColorAt(1, WithAlpha(Light, 0));
  P.setPen(Qt::NoPen);
  P.setBrush(Glow);
  P.drawEllipse(At, Size * 3.2, Size * 3.2);
  QRadialGradient Body(At - QPointF(Size * 0.2, Size * 0.3), Size * 1.2);
  Body.setColorAt(0, Mix(Light, Qt::white, 0.45));
  Body.setColorAt(1, Scale(Light, 0.7));
  P.setBrush(Body);
  P.drawEllipse(At, Size * 0.8, Size);
  P.setBrush(QColor(30, 14, 10));
  P.drawRect(QRectF(At.x() - Size * 0.4, At.y() - Size * 1.1, Size * 0.8, Size * 0.25));
  P.drawRect(QRectF(At.x() - Size * 0.4, At.y() + Size * 0.85, Size * 0.8, Size * 0.25));
}

void River(QPainter& P, Rng& Random, double Tone) {
  Sky(P, Tone);
  Stars(P, Random, 90, QRectF(0, 0, W, 260), 150);
  P.fillPath(Hills(Random, 330, 22), Hue(Tone + 10, 120, 20));
  // The river: darker, with the lanterns' light broken on it.
  QLinearGradient Water(0, 350, 0, H);
  Water.setColorAt(0, Hue(Tone + 30, 150, 34));
  Water.setColorAt(1, Hue(Tone, 180, 14));
  P.fillRect(QRectF(0, 350, W, H - 350), Water);
  const QColor Warm = Hue(30 + Random.Range(-12, 12), 200, 250);
  for (int I = 0; I < 26; ++I) {
    const QPointF At(Random.Range(10, W - 10), Random.Range(30, 330));
    const double Size = 2.5 + (At.y() / 330.0) * 6.0;
    Lantern(P, At, Size, Warm);
    P.setPen(QPen(WithAlpha(Warm, 40), 1.0));
    const double Y = 700 - At.y();
    if (Y > 352 && Y < H) P.drawLine(QPointF(At.x() - Size * 2, Y), QPointF(At.x() + Size * 2, Y));
  }
  for (int I = 0; I < 40; ++I) {
    const double Y = Random.Range(356, H), X = Random.Range(-20, W);
    P.setPen(QPen(Hue(Tone + 40, 80, 90), 1.0));
    P.drawLine(QPointF(X, Y), QPointF(X + Random.Range(10, 40), Y));
  }
}

void Roofs(QPainter& P, Rng& Random, double Tone) {
  Sky(P, Tone);
  Stars(P, Random, 140, QRectF(0, 0, W, 300), 170);
  const QPointF Moon(Random.Range(60, W - 60), Random.Range(50, 120));
  QRadialGradient Halo(Moon, 60);
  Halo.setColorAt(0, Hue(Tone + 180, 40, 120));
  Halo.setColorAt(1, QColor(0, 0, 0, 0));
  P.setPen(Qt::NoPen);
  P.setBrush(Halo);
  P.drawEllipse(Moon, 60, 60);
  P.setBrush(QColor(210, 206, 180));
  P.drawEllipse(Moon, 16, 16);
  // Two rows of houses, far and near, with curved roofs and lit windows.
  for (int Row = 0; Row < 2; ++Row) {
    const double Ground = Row == 0 ? 400 : 470;
    const QColor Wall = Hue(Tone + 10, 100, Row == 0 ? 26 : 14);
    for (double X = -20; X < W; X += Random.Range(50, 90)) {
      const double Wd = Random.Range(44, 80), Ht = Random.Range(40, 90) - Row * 10;
      const QRectF House(X, Ground - Ht, Wd, Ht + 30);
      P.setBrush(Wall);
      P.drawRect(House);
      QPainterPath Roof;
      Roof.moveTo(X - 10, House.top());
      Roof.quadTo(X + Wd / 2, House.top() - 8, X + Wd / 2, House.top() - 24);
      Roof.quadTo(X + Wd / 2, House.top() - 8, X + Wd + 10, House.top());
      Roof.closeSubpath();
      P.setBrush(Scale(Wall, 0.7));
      P.drawPath(Roof);
      for (double Wy = House.top() + 10; Wy < Ground - 12; Wy += 18)
        for (double Wx = X + 8; Wx < X + Wd - 10; Wx += 16)
          if (Random.Real() < 0.35) {
            P.setBrush(Hue(38, 170, 150 + Random.Below(80)));
            P.drawRect(QRectF(Wx, Wy, 7, 9));
          }
    }
  }
}

void Mist(QPainter& P, Rng& Random, double Tone) {
  Sky(P, Tone);
  Stars(P, Random, 60, QRectF(0, 0, W, 200), 130);
  for (int Layer = 0; Layer < 5; ++Layer) {
    const double Base = 230 + Layer * 55;
    P.fillPath(Hills(Random, Base, 30 - Layer * 3), Hue(Tone + Layer * 6, 110, 44 - Layer * 7));
    // Mist in the valley below each ridge.
    QLinearGradient Fog(0, Base - 10, 0, Base + 40);
    Fog.setColorAt(0, QColor(0, 0, 0, 0));
    Fog.setColorAt(1, WithAlpha(Hue(Tone + 20, 40, 120), 26));
    P.fillRect(QRectF(0, Base - 10, W, 50), Fog);
  }
  const QColor Warm = Hue(28, 190, 240);
  for (int I = 0; I < 9; ++I)
    Lantern(P, QPointF(Random.Range(20, W - 20), Random.Range(300, 480)), 2.5, Warm);
}

void Drift(QPainter& P, Rng& Random, double Tone) {
  Sky(P, Tone);
  P.setPen(Qt::NoPen);
  // Out-of-focus lights, large and faint behind, small and bright in front.
  for (int I = 0; I < 70; ++I) {
    const QPointF At(Random.Range(-30, W + 30), Random.Range(-30, H + 30));
    const double R = Random.Range(6, 46);
    const QColor C = Hue(Tone + Random.Range(-50, 80), 150, 200);
    QRadialGradient G(At, R);
    G.setColorAt(0, WithAlpha(C, int(14 + 30 * (1 - R / 46))));
    G.setColorAt(0.8, WithAlpha(C, 10));
    G.setColorAt(1, WithAlpha(C, 0));
    P.setBrush(G);
    P.drawEllipse(At, R, R);
  }
  Stars(P, Random, 80, QRectF(0, 0, W, H), 160);
}

}  // namespace

QImage LanternRoadBackground(int Number) {
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(9000 + std::uint64_t(Number));
  // The sky turns from deep blue through violet to red and round again.
  const double Tone = 220 + Number * 37;
  switch ((Number - 1) % 4) {
    case 0:
      River(P, Random, Tone);
      break;
    case 1:
      Roofs(P, Random, Tone);
      break;
    case 2:
      Mist(P, Random, Tone);
      break;
    default:
      Drift(P, Random, Tone);
      break;
  }
  Vignette(P, QRectF(0, 0, W, H), 110);
  P.end();
  return Img;
}

}  // namespace Pictures
