// The title screen, the window background behind the heads-up labels and
// the two banners drawn over a frozen frame.
#include "PictureKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Pictures {

namespace {

// The heads-up labels sit in these wells; each well is black so that the
// labels' own black backgrounds melt into it.
const QRect LevelWell(568, 48, 201, 89);
const QRect EffectWell(623, 162, 94, 23);
const QRect LivesWell(568, 208, 201, 89);
const QRect FlipsWell(621, 330, 98, 32);
const QRect ScoreWell(568, 376, 201, 89);
// The playing field within the Hud picture; Logo has the same size, 525 by 495.
const QRect Field(19, 19, 525, 495);

// A sunken rectangle: dark upper-left lip, lit lower-right lip.
void SunkenBevel(QPainter& P, const QRect& Inner, int Depth) {
  // The rings are drawn outside Inner, growing outward, so its own pixels stay untouched.
  P.save();
  P.setPen(Qt::NoPen);
  for (int I = 1; I <= Depth; ++I) {
    const QRect R = Inner.adjusted(-I, -I, I, I);
    // The ring nearest to Inner is the strongest: at Depth 4, Shade runs 255, 191, 127, 63, and
    // the upper lip's alpha falls from 195 to 131.
    const int Shade = 255 * (Depth - I + 1) / Depth;
    P.fillRect(QRect(R.left(), R.top(), R.width(), 1), QColor(0, 0, 0, 110 + Shade / 3));
    P.fillRect(QRect(R.left(), R.top(), 1, R.height()), QColor(0, 0, 0, 90 + Shade / 3));
    // The lit lips start one pixel in, so they do not brighten the ends of the dark ones.
    P.fillRect(QRect(R.left() + 1, R.bottom(), R.width() - 1, 1),
               QColor(255, 255, 255, 30 + Shade / 6));
    P.fillRect(QRect(R.right(), R.top() + 1, 1, R.height() - 1),
               QColor(255, 255, 255, 25 + Shade / 6));
  }
  P.restore();
}

// Unlike SunkenBevel, the rings go inward from Outer, so they cover the edge of the plate itself.
// Depth must not exceed 5, as Fade reaches 0 at the fifth ring and would turn negative after it.
void RaisedBevel(QPainter& P, const QRect& Outer, int Depth) {
  P.save();
  for (int I = 0; I < Depth; ++I) {
    const QRect R = Outer.adjusted(I, I, -I, -I);
    const int Fade = 60 - I * 15;
    P.fillRect(QRect(R.left(), R.top(), R.width(), 1), QColor(255, 255, 255, Fade + 20));
    P.fillRect(QRect(R.left(), R.top(), 1, R.height()), QColor(255, 255, 255, Fade));
    P.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), QColor(0, 0, 0, Fade + 70));
    P.fillRect(QRect(R.right(), R.top(), 1, R.height()), QColor(0, 0, 0, Fade + 60));
  }
  P.restore();
}

// Grows the label area by 4 pixels on each side, so the red line and the bevel frame the labels
// without touching them. The painter's pen and brush are left changed.
void Well(QPainter& P, const QRect& Labels) {
  const QRect Inner = Labels.adjusted(-4, -4, 4, 4);
  P.fillRect(Inner, Qt::black);
  P.setPen(QPen(QColor(70, 8, 8), 1.0));
  P.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one column and row more than its rectangle's size, so taking 2 off
  // the far sides leaves an even black pixel all round.
  P.drawRect(Inner.adjusted(1, 1, -2, -2));
  SunkenBevel(P, Inner, 2);
}

// Brushed metal: each row keeps its own faint streak.
void BrushedMetal(QImage& Img, const QColor& Top, const QColor& Bottom, Rng& Random) {
  // Writes straight into 32-bit rows and replaces every pixel, so it has to run before anything
  // else is drawn on Img.
  for (int Y = 0; Y < Img.height(); ++Y) {
    const QColor Row = Mix(Top, Bottom, double(Y) / Img.height());
    const double Streak = Random.Range(-3.0, 3.0);
    QRgb* Line = reinterpret_cast<QRgb*>(Img.scanLine(Y));
    double Wave = 0.0;
    for (int X = 0; X < Img.width(); ++X) {
      // Each pixel keeps 92 percent of its left neighbour's deviation, which smears the noise into
      // horizontal strokes. Wave stays within 0.6 / 0.08 = 7.5, so with the streak a channel moves
      // by at most 14. It restarts at 0 in each row, so rows do not echo one another.
      Wave = Wave * 0.92 + Random.Range(-1.0, 1.0) * 0.6;
      const int D = static_cast<int>(std::lround(Streak + Wave * 1.5));
      Line[X] = qRgb(std::clamp(Row.red() + D, 0, 255), std::clamp(Row.green() + D, 0, 255),
                     std::clamp(Row.blue() + D, 0, 255));
    }
  }
}

// Finds the point at fraction T of the line's whole length, so even steps of T are evenly spaced
// however long the segments are. Points must not be empty, and neighbouring points must differ,
// because a segment's length is used as a divisor.
QPointF Along(const std::vector<QPointF>& Points, double T) {
  std::vector<double> Lengths;
  double Total = 0;
  for (size_t I = 1; I < Points.size(); ++I) {
    const QPointF D = Points[I] - Points[I - 1];
    Lengths.push_back(std::hypot(D.x(), D.y()));
    Total += Lengths.back();
  }
  double Want = T * Total;
  for (size_t I = 0; I < Lengths.size(); ++I) {
    // The last segment takes whatever is left, and the cap at 1 keeps rounding from running past
    // its end. On Logo's path, with lengths near 377 and 210, T = 0.8 wants 469, so 92 remain for
    // the second segment and the point lies 0.44 along it.
    if (Want <= Lengths[I] || I + 1 == Lengths.size())
      return Points[I] + (Points[I + 1] - Points[I]) * std::min(1.0, Want / Lengths[I]);
    Want -= Lengths[I];
  }
  return Points.back();
}

// The halo goes down first and the body over it, its highlight moved to the upper left. The pen
// stays off and the brush changed for the caller.
void GlowBall(QPainter& P, QPointF At, double Radius) {
  QRadialGradient Glow(At, Radius * 4);
  Glow.setColorAt(0, QColor(255, 240, 255, 150));
  Glow.setColorAt(0.3, QColor(255, 120, 220, 60));
  Glow.setColorAt(1, QColor(255, 80, 200, 0));
  P.setPen(Qt::NoPen);
  P.setBrush(Glow);
  P.drawEllipse(At, Radius * 4, Radius * 4);
  QRadialGradient Body(At - QPointF(Radius * 0.35, Radius * 0.4), Radius * 1.3);
  Body.setColorAt(0, Qt::white);
  Body.setColorAt(0.6, QColor(215, 222, 240));
  Body.setColorAt(1, QColor(120, 130, 165));
  P.setBrush(Body);
  P.drawEllipse(At, Radius, Radius);
}

void BigPaddle(QPainter& P, const QRectF& Box) {
  QLinearGradient Body(Box.topLeft(), Box.bottomLeft());
  Body.setColorAt(0, QColor(150, 165, 190));
  Body.setColorAt(0.3, QColor(240, 245, 252));
  Body.setColorAt(1, QColor(70, 80, 100));
  P.setPen(QPen(QColor(30, 34, 50), 1.2));
  P.setBrush(Body);
  P.drawRoundedRect(Box, Box.height() / 2.4, Box.height() / 2.4);
  QLinearGradient Cap(Box.topLeft(), Box.bottomLeft());
  Cap.setColorAt(0, QColor(160, 30, 40));
  Cap.setColorAt(0.3, QColor(255, 110, 110));
  Cap.setColorAt(1, QColor(100, 15, 25));
  P.setBrush(Cap);
  // For the 92 by 16 paddle on the title screen each cap is 14.4 wide, leaving about 63 of bare
  // metal between them.
  const double CapWidth = Box.height() * 0.9;
  P.save();
  QPainterPath Clip;
  Clip.addRoundedRect(Box, Box.height() / 2.4, Box.height() / 2.4);
  // The caps are plain rectangles; clipping them to the body's outline rounds their outer ends.
  // The restore below lifts the clip again.
  P.setClipPath(Clip);
  P.drawRect(QRectF(Box.left(), Box.top(), CapWidth, Box.height()));
  P.drawRect(QRectF(Box.right() - CapWidth, Box.top(), CapWidth, Box.height()));
  P.restore();
}

}  // namespace

// Paints from back to front: sky, sun, floor, wall, ball and paddle, then the name over them all.
// The stars and the shards draw on the same Rng, so changing the number of stars also moves the
// shards.
QImage Logo() {
  constexpr int W = 525, H = 495;
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  Rng Random(0x7E1A0001);

  QLinearGradient Sky(0, 0, 0, H);
  Sky.setColorAt(0.0, QColor(6, 5, 24));
  Sky.setColorAt(0.45, QColor(30, 12, 62));
  Sky.setColorAt(0.66, QColor(74, 20, 92));
  // The jump between 0.66 and 0.67 is the horizon: 0.67 of 495 is about 332, next to the Horizon
  // of 331 used below, so the two must move together.
  Sky.setColorAt(0.67, QColor(20, 6, 36));
  Sky.setColorAt(1.0, QColor(8, 3, 20));
  P.fillRect(Img.rect(), Sky);
  Stars(P, Random, 170, QRectF(0, 0, W, 320), 210);

  // A sunset on the horizon behind a receding grid floor.
  const double Horizon = 331;
  QRadialGradient Sun(QPointF(W / 2.0, Horizon), 220);
  Sun.setColorAt(0, QColor(255, 120, 90, 150));
  Sun.setColorAt(0.4, QColor(200, 50, 140, 60));
  Sun.setColorAt(1, QColor(120, 20, 120, 0));
  P.fillRect(QRectF(0, 0, W, Horizon), Sun);
  P.save();
  // The clip cuts the circle off at the horizon, so only the upper half of the sun shows.
  P.setClipRect(QRectF(0, Horizon - 58, W, 58));
  QLinearGradient Disc(0, Horizon - 58, 0, Horizon);
  Disc.setColorAt(0, QColor(255, 214, 120));
  Disc.setColorAt(1, QColor(250, 70, 130));
  P.setPen(Qt::NoPen);
  P.setBrush(Disc);
  P.drawEllipse(QPointF(W / 2.0, Horizon), 58, 58);
  P.setBrush(QColor(50, 14, 70));
  for (int I = 0; I < 5; ++I) {
    const double Y = Horizon - 6 - I * 10.0;
    // The dark bands get thinner upward: 5.5 high at the horizon, 2.3 at the top one.
    P.drawRect(QRectF(0, Y, W, 1.5 + (5 - I) * 0.8));
  }
  P.restore();
  P.setPen(QPen(QColor(255, 90, 200, 170), 1.2));
  for (int I = -14; I <= 14; ++I) {
    // The lines are 14 apart at the horizon and 95 at the bottom edge, which makes the floor
    // recede. The outer ones soon leave the picture but are needed to fill the floor near the
    // horizon.
    const double X0 = W / 2.0 + I * 14.0, X1 = W / 2.0 + I * 95.0;
    P.drawLine(QPointF(X0, Horizon), QPointF(X1, H));
  }
  for (int I = 1; I <= 12; ++I) {
    const double T = I / 12.0;
    // Squaring T crowds the cross lines towards the horizon: the first lies about 1 pixel below
    // it, the sixth 41 and the twelfth at the bottom edge, 164 below.
    const double Y = Horizon + (H - Horizon) * T * T;
    P.setPen(QPen(QColor(255, 90, 200, static_cast<int>(60 + 130 * T)), 1.0 + T));
    P.drawLine(QPointF(0, Y), QPointF(W, Y));
  }
  // Veils the strip where the grid lines are too dense to be told apart.
  QLinearGradient Haze(0, Horizon, 0, Horizon + 50);
  Haze.setColorAt(0, QColor(255, 110, 180, 120));
  Haze.setColorAt(1, QColor(255, 110, 180, 0));
  P.fillRect(QRectF(0, Horizon, W, 50), Haze);

  // The wall, with a hole the ball has just broken through.
  const QColor RowColours[] = {QColor(226, 54, 64), QColor(240, 128, 40), QColor(242, 204, 52),
                               QColor(70, 198, 96), QColor(50, 170, 230)};
  const double BrickW = 50, BrickH = 20, Gap = 3, Top = 22;
  // The gap in rows 3 and 4 surrounds (393, 128), where the ball's path ends; move one and the
  // other must follow. The brick missing at column 1 is a separate gap.
  auto Missing = [](int Row, int Col) {
    return (Row == 4 && Col >= 6 && Col <= 8) || (Row == 3 && Col == 7) || (Row == 4 && Col == 1);
  };
  for (int Row = 0; Row < 5; ++Row) {
    // Odd rows shift left by half a brick, so their first brick starts at -20 and is cut by the
    // edge. Twelve columns are more than the width needs, which keeps the right side filled in
    // both kinds of row.
    const double Offset = (Row % 2) ? -BrickW / 2 : 0;
    for (int Col = 0; Col < 12; ++Col) {
      if (Missing(Row, Col)) continue;
      const QRectF Box(Offset + Col * (BrickW + Gap) + 5, Top + Row * (BrickH + Gap), BrickW,
                       BrickH);
      GlossyBrick(P, Box, RowColours[Row]);
    }
  }
  // Shards of the broken bricks.
  P.setPen(Qt::NoPen);
  for (int I = 0; I < 16; ++I) {
    // The shards start just under the wall, whose lowest row ends at 134.
    const QPointF At(330 + Random.Range(-30, 60), 135 + Random.Range(0, 45));
    P.save();
    P.translate(At);
    P.rotate(Random.Range(0, 360));
    // Entries 3 and 4 are the colours of the two rows that the hole goes through.
    P.setBrush(WithAlpha(RowColours[3 + Random.Below(2)], 140 + Random.Below(100)));
    P.drawRect(QRectF(-3, -1.5, Random.Range(3, 7), Random.Range(2, 4)));
    P.restore();
  }

  // The ball's path: off the paddle, off the right wall and into the hole.
  const std::vector<QPointF> Path = {QPointF(160, 432), QPointF(513, 300), QPointF(393, 128)};
  // About 400 faint discs lie some 1.5 pixels apart and merge into one trail. Towards the ball the
  // radius grows from 1.5 to 6 and the alpha from 4 to 34.
  for (int I = 0; I <= 400; ++I) {
    const double T = I / 400.0;
    const QPointF At = Along(Path, T);
    const double R = 1.5 + 4.5 * T;
    P.setBrush(QColor(255, static_cast<int>(120 + 120 * T), 230, static_cast<int>(4 + 30 * T * T)));
    P.drawEllipse(At, R, R);
  }
  // Drawn after the trail, so that the ball covers its bright end.
  GlowBall(P, Path.back(), 7.5);
  BigPaddle(P, QRectF(118, 436, 92, 16));

  // The name.
  const QFont TitleFont = Face("DejaVu Sans", 78, true, 104);
  const QPainterPath Title = CentredText("VELMORA", TitleFont, QPointF(W / 2.0, 218));
  // Six faint strokes, 24 down to 4 wide, overlap most next to the letters, so the glow builds up
  // there and fades outward.
  for (int I = 6; I >= 1; --I) {
    P.setPen(QPen(QColor(255, 60, 190, 22), I * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Title);
  }
  P.fillPath(Title.translated(4, 5), QColor(10, 0, 20, 200));
  // Half of this stroke falls inside the letters and is covered by the fill below, leaving a dark
  // rim of about 2.5 pixels.
  P.setPen(QPen(QColor(25, 6, 40), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.drawPath(Title);
  const QRectF TitleBox = Title.boundingRect();
  // The gradient spans the measured box of the letters, so the quick change from gold to orange
  // crosses them just above the middle whatever the font's size.
  QLinearGradient Fill(TitleBox.topLeft(), TitleBox.bottomLeft());
  Fill.setColorAt(0.0, QColor(255, 250, 215));
  Fill.setColorAt(0.42, QColor(255, 200, 80));
  Fill.setColorAt(0.5, QColor(245, 120, 40));
  Fill.setColorAt(1.0, QColor(200, 40, 90));
  P.fillPath(Title, Fill);
  P.save();
  // Limits the white sheen to the upper 38 percent of the letters.
  P.setClipRect(QRectF(0, TitleBox.top(), W, TitleBox.height() * 0.38));
  P.fillPath(Title, QColor(255, 255, 255, 60));
  P.restore();
  P.setPen(QPen(QColor(255, 245, 220, 150), 1.0));
  P.setBrush(Qt::NoBrush);
  P.drawPath(Title);

  // The line under the name (centred at y = 272) is the game's to draw, in
  // the player's language, as is the hint to start on its plate.
  const QRectF Plate(W / 2.0 - 112, 462, 224, 26);
  P.setPen(QPen(QColor(255, 140, 220, 160), 1.2));
  P.setBrush(QColor(12, 4, 30, 200));
  // The radius is half the plate's height, which makes its ends full half circles.
  P.drawRoundedRect(Plate, 13, 13);
  P.end();
  return Img;
}

// Builds the window from the metal upward: chassis, field frame, panel, then the wells sunk into
// it. Antialiasing is off for the one-pixel bevels and wells, which would blur, and on for the
// rivets, the caption and the lamps.
QImage Hud() {
  constexpr int W = 792, H = 515;
  QImage Img = NewPicture(W, H, Qt::black);
  Rng Random(0x4D0D0002);
  BrushedMetal(Img, QColor(58, 62, 74), QColor(30, 32, 40), Random);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing, false);

  // The chassis edge and the field's sunken frame.
  RaisedBevel(P, QRect(0, 0, W, H), 3);
  // The frame is taller than what remains of the picture, so its lower edge falls outside and the
  // field looks open at the bottom.
  const QRect FrameOuter(7, 7, 549, H + 4);
  RaisedBevel(P, FrameOuter, 2);
  P.setPen(QPen(QColor(60, 170, 190, 120), 1.0));
  P.drawRect(QRect(12, 12, 538, H));
  P.fillRect(Field, Qt::black);
  SunkenBevel(P, Field, 4);

  // The panel: a raised plate with rivets, holding the wells.
  const QRect Panel(559, 7, 226, 501);
  QLinearGradient Plate(Panel.topLeft(), Panel.bottomRight());
  Plate.setColorAt(0, QColor(255, 255, 255, 22));
  Plate.setColorAt(1, QColor(0, 0, 0, 40));
  P.fillRect(Panel, Plate);
  RaisedBevel(P, Panel, 2);
  P.setRenderHint(QPainter::Antialiasing);
  for (const QPoint At : {QPoint(567, 16), QPoint(776, 16), QPoint(567, 499), QPoint(776, 499)})
    Rivet(P, At, 3.6);
  // X = 672 is the middle of the panel, 559 + 226 / 2.
  Engrave(P, "VELMORA", Face("DejaVu Sans", 17, true, 130), QPointF(672, 26), QColor(214, 178, 96));
  P.setRenderHint(QPainter::Antialiasing, false);

  for (const QRect& R : {LevelWell, LivesWell, ScoreWell, EffectWell, FlipsWell}) Well(P, R);
  // A divider between the two labels of each pair, in the gap they leave.
  P.setPen(QPen(QColor(90, 12, 12), 1.0));
  // Each Y is the middle row of its well, such as 48 + 44 = 92 for LevelWell, and the line stops 6
  // pixels short of the well on both sides. Moving a well means moving its divider.
  for (int Y : {92, 252, 420}) P.drawLine(574, Y, 762, Y);

  P.setRenderHint(QPainter::Antialiasing);
  // Small lamps beside the effect and flips wells.
  for (const QRect& R : {EffectWell, FlipsWell}) {
    for (int Side : {-1, 1}) {
      // The lamps sit 24 pixels beyond the well's ends; the extra 0.5 puts them on the middle of a
      // pixel row, since QRect gives whole numbers.
      const QPointF At(Side < 0 ? R.left() - 24 : R.right() + 24, R.center().y() + 0.5);
      QRadialGradient Lamp(At - QPointF(1, 1), 6);
      Lamp.setColorAt(0, QColor(255, 140, 120));
      Lamp.setColorAt(0.5, QColor(170, 20, 20));
      Lamp.setColorAt(1, QColor(50, 0, 0));
      P.setPen(QPen(QColor(20, 20, 24), 1.5));
      P.setBrush(Lamp);
      P.drawEllipse(At, 4.5, 4.5);
    }
  }
  // The legend of the controls, below the score, is the game's to draw:
  // it names the keys the player chose.
  P.end();
  return Img;
}

// The banner is a full rectangle without transparent parts, so it is returned as drawn and needs
// no FinishSprite.
QImage Paused() {
  constexpr int W = 240, H = 70;
  QImage Img = NewPicture(W, H, Qt::black);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  QLinearGradient Back(0, 0, 0, H);
  Back.setColorAt(0, QColor(34, 52, 96));
  Back.setColorAt(0.5, QColor(16, 26, 58));
  Back.setColorAt(1, QColor(8, 12, 30));
  P.fillRect(Img.rect(), Back);
  P.setPen(QPen(QColor(120, 190, 255), 2.0));
  P.setBrush(Qt::NoBrush);
  // A 2-pixel pen centred on 1 fills exactly the two outermost pixels; the inner line at 4.5
  // covers a single column in the same way.
  P.drawRect(QRectF(1, 1, W - 2, H - 2));
  P.setPen(QPen(QColor(60, 100, 170), 1.0));
  P.drawRect(QRectF(4.5, 4.5, W - 9, H - 9));

  // The pause sign.
  P.setPen(Qt::NoPen);
  // The gradient runs over 20..50, exactly the height of the bars, which are centred in the
  // 70-pixel banner.
  QLinearGradient Bars(0, 20, 0, 50);
  Bars.setColorAt(0, QColor(255, 255, 255));
  Bars.setColorAt(1, QColor(130, 190, 255));
  P.setBrush(Bars);
  P.drawRoundedRect(QRectF(24, 20, 8, 30), 2, 2);
  P.drawRoundedRect(QRectF(37, 20, 8, 30), 2, 2);

  // The word, right of the sign, is the game's to draw.
  P.end();
  return Img;
}

// Starts from a transparent canvas because the plate's corners are rounded and the frozen frame
// has to show through outside them.
QImage GameOver() {
  constexpr int W = 300, H = 90;
  QImage Img = NewSprite(W, H);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  const QRectF Plate(1, 1, W - 2, H - 2);
  QLinearGradient Back(0, 0, 0, H);
  Back.setColorAt(0, QColor(92, 16, 24));
  Back.setColorAt(0.5, QColor(44, 6, 14));
  Back.setColorAt(1, QColor(20, 2, 8));
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(255, 120, 80));
  // This whole plate becomes the bright rim: the dark one laid over it is 2 pixels smaller on each
  // side, with a radius 2 less so that the rim keeps its width round the corners.
  P.drawRoundedRect(Plate, 16, 16);
  P.setBrush(Back);
  P.drawRoundedRect(Plate.adjusted(2, 2, -2, -2), 14, 14);
  P.setPen(QPen(QColor(150, 40, 40), 1.0));
  P.setBrush(Qt::NoBrush);
  P.drawRoundedRect(Plate.adjusted(5.5, 5.5, -5.5, -5.5), 11, 11);

  // The words on the plate are the game's to draw.
  P.end();
  // Corner pixels less than half covered become KeyColor and the rest fully opaque, so the soft
  // edge ends up hard.
  return FinishSprite(Img);
}

}  // namespace Pictures
