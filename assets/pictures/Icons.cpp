// The programs' icons. Each is a short list of filled shapes on a 32 x 32
// grid; the same list is painted at every pixel size and written out as SVG,
// so the theme's sizes and its scalable icon show one picture.
#include "PictureKit.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Pictures {

namespace {

// Shapes are given in these units. Icon scales by Size / Grid, while IconSvg writes the numbers
// unchanged and states 32 in its viewBox, so a new value here must be repeated there.
constexpr double Grid = 32.0;

// Type decides which of the fields count; BrushOf and IconSvg both read it, so a new kind needs
// handling in both.
struct Fill {
  enum Kind { Solid, Linear, Radial } Type = Solid;
  QColor Color;         // Solid
  QPointF From, To;     // Linear: the gradient's axis; Radial: From is the centre
  double Radius = 0.0;  // Radial
  // Positions from 0 to 1 along the axis or radius, with their colours. A solid fill leaves the
  // list empty.
  std::vector<std::pair<double, QColor>> Stops;
};

// One shape of a design. Icon and IconSvg both switch over Type, so a new kind needs a case in
// either, or the two pictures drift apart.
struct IconShape {
  enum Kind { Rect, RoundedRect, Ellipse, Polygon } Type = Rect;
  QRectF Box;           // Rect, RoundedRect, Ellipse
  double Corner = 0.0;  // RoundedRect
  QPolygonF Points;     // Polygon
  Fill Paint;
  QColor Stroke;  // drawn when StrokeWidth > 0
  double StrokeWidth = 0.0;
};

using Design = std::vector<IconShape>;

// These initialisers go by position and must follow the order of Fill's fields.
Fill SolidFill(const QColor& C) { return Fill{Fill::Solid, C, {}, {}, 0.0, {}}; }

Fill LinearFill(QPointF From, QPointF To, const QColor& A, const QColor& B) {
  return Fill{Fill::Linear, {}, From, To, 0.0, {{0.0, A}, {1.0, B}}};
}

Fill RadialFill(QPointF Centre, double Radius, const QColor& A, const QColor& B) {
  return Fill{Fill::Radial, {}, Centre, {}, Radius, {{0.0, A}, {1.0, B}}};
}

IconShape Box(IconShape::Kind Type, const QRectF& R, Fill Paint, double Corner = 0.0) {
  IconShape S;
  S.Type = Type;
  S.Box = R;
  S.Corner = Corner;
  S.Paint = std::move(Paint);
  return S;
}

IconShape Polygon(QPolygonF Points, Fill Paint) {
  IconShape S;
  S.Type = IconShape::Polygon;
  S.Points = std::move(Points);
  S.Paint = std::move(Paint);
  return S;
}

// Takes a finished shape and hands it back with an outline, so it can wrap a call to Box or
// Polygon.
IconShape Stroked(IconShape S, const QColor& C, double Width) {
  S.Stroke = C;
  S.StrokeWidth = Width;
  return S;
}

// A brick as the field draws it at icon size: flat colour, a lit top edge.
void AddBrick(Design& D, const QRectF& R, const QColor& C) {
  D.push_back(Box(IconShape::Rect, R, SolidFill(C)));
  // Goes on after the body. Translucent white lightens whatever colour lies below, so one edge
  // serves bricks of different colours.
  D.push_back(Box(IconShape::Rect, QRectF(R.left(), R.top(), R.width(), 1),
                  SolidFill(QColor(255, 255, 255, 110))));
}

// Ball, bricks and paddle on a night-blue tile: the game at a glance.
Design GameDesign() {
  Design D;
  // A stroke is centred on the outline, half a unit to either side. The inset of 0.5 therefore
  // makes the tile fill 0 to 32 exactly, with nothing cut off.
  D.push_back(Stroked(Box(IconShape::RoundedRect, QRectF(0.5, 0.5, 31, 31),
                          LinearFill({0, 0}, {0, 32}, QColor(34, 30, 92), QColor(10, 8, 34)), 6),
                      QColor(120, 130, 200), 1.0));
  const QColor Rows[] = {QColor(230, 60, 60), QColor(245, 190, 50), QColor(70, 200, 110)};
  for (int R = 0; R < 3; ++R)
    for (int C = 0; C < 4; ++C) {
      // The gap the ball has just knocked out.
      if (R == 2 && C == 2) continue;
      // Columns are 6.6 apart for bricks 6 wide, leaving gaps of 0.6. The brick left out would
      // span x 16.2 to 22.2, just above the ball at x = 20.
      AddBrick(D, QRectF(3 + C * 6.6, 4 + R * 4.5, 6, 4), Rows[R]);
    }
  // The gradient's centre lies up and left of the ball's own, which makes the ball look round and
  // lit from there.
  D.push_back(Box(IconShape::Ellipse, QRectF(20 - 2.6, 20.5 - 2.6, 5.2, 5.2),
                  RadialFill({19.2, 19.4}, 3.5, Qt::white, QColor(150, 165, 200))));
  D.push_back(Box(IconShape::RoundedRect, QRectF(9, 25, 15, 3.6),
                  LinearFill({0, 25}, {0, 29}, QColor(230, 236, 245), QColor(110, 120, 140)), 1.6));
  for (double X : {9.5, 21.0})
    D.push_back(Box(IconShape::Rect, QRectF(X, 25.3, 2.5, 3), SolidFill(QColor(210, 45, 50))));
  return D;
}

// A pencil filling in the editor's brick grid, on a light tile unlike the
// game's, so the two stand apart in a menu.
Design EditorDesign() {
  Design D;
  D.push_back(
      Stroked(Box(IconShape::RoundedRect, QRectF(0.5, 0.5, 31, 31),
                  LinearFill({0, 0}, {0, 32}, QColor(232, 238, 248), QColor(168, 182, 210)), 6),
              QColor(84, 96, 140), 1.0));
  // The grid: lines are the gaps between the cells.
  constexpr double Left = 3, Top = 3.5, CellW = 6.5, CellH = 4.5;
  // One dark plate goes down first, and the cells are laid on it. As a cell is inset by 0.5 on its
  // sides, lines one unit wide remain between neighbours.
  D.push_back(Box(IconShape::Rect, QRectF(Left, Top, 4 * CellW, 4 * CellH),
                  SolidFill(QColor(128, 140, 172))));
  const QColor Red(230, 60, 60), Yellow(245, 190, 50), Blue(60, 110, 225), Empty(250, 251, 254);
  const QColor Cells[4][4] = {{Red, Red, Red, Red},
                              {Yellow, Blue, Blue, Yellow},
                              {Empty, Yellow, Empty, Empty},
                              {Empty, Empty, Empty, Empty}};
  for (int R = 0; R < 4; ++R)
    for (int C = 0; C < 4; ++C) {
      const QRectF Cell(Left + C * CellW + 0.5, Top + R * CellH + 0.5, CellW - 1, CellH - 1);
      // Empty doubles as a marker and is compared by colour, so it must differ from the brick
      // colours. Such cells get no lit edge.
      if (Cells[R][C] == Empty)
        D.push_back(Box(IconShape::Rect, Cell, SolidFill(Empty)));
      else
        AddBrick(D, Cell, Cells[R][C]);
    }

  // The pencil lies along the diagonal, its point in the third row's empty
  // cell; lengths are measured from the point along the axis.
  const QPointF Tip(17.6, 14.4);
  // Half the square root of two gives Axis and Across unit length, so distances along and across
  // the pencil are true grid units. Axis points down and right, Across up and right.
  constexpr double Diagonal = std::numbers::sqrt2 / 2;
  const QPointF Axis(Diagonal, Diagonal), Across(Diagonal, -Diagonal);
  // Half is the pencil's half width; the others are distances from the point at which wood, body,
  // metal band and rubber end. The far corners reach about x = 29.3 and y = 26.1, inside the tile.
  constexpr double Half = 2.3, Cone = 4.0, Body = 10.6, Band = 12.0, End = 14.2;
  auto At = [&](double Along, double Side) { return Tip + Along * Axis + Side * Across; };
  auto Segment = [&](double From, double To) {
    return QPolygonF({At(From, Half), At(To, Half), At(To, -Half), At(From, -Half)});
  };
  // Shades the pencil from one long side to the other. Along merely places the gradient's line,
  // since the colour does not change lengthwise.
  auto AcrossFill = [&](double Along, const QColor& A, const QColor& B) {
    return LinearFill(At(Along, Half), At(Along, -Half), A, B);
  };
  const QColor Edge(58, 40, 32, 220);
  D.push_back(Stroked(Polygon(QPolygonF({Tip, At(Cone, Half), At(Cone, -Half)}),
                              AcrossFill(Cone, QColor(246, 214, 170), QColor(196, 150, 100))),
                      Edge, 0.5));
  const double Lead = 1.6;
  // The lead's half width is scaled by Lead / Cone, 2.3 * 1.6 / 4 = 0.92, so its sides lie exactly
  // on those of the cone.
  D.push_back(Polygon(QPolygonF({Tip, At(Lead, Half * Lead / Cone), At(Lead, -Half * Lead / Cone)}),
                      SolidFill(QColor(44, 44, 52))));
  D.push_back(Stroked(
      Polygon(Segment(Cone, Body), AcrossFill(Body, QColor(255, 216, 80), QColor(222, 140, 24))),
      Edge, 0.5));
  D.push_back(Stroked(
      Polygon(Segment(Body, Band), AcrossFill(Band, QColor(236, 238, 244), QColor(140, 146, 160))),
      Edge, 0.5));
  D.push_back(Stroked(
      Polygon(Segment(Band, End), AcrossFill(End, QColor(250, 160, 176), QColor(206, 96, 120))),
      Edge, 0.5));
  return D;
}

// Designs are built at the first call and kept until the program ends, so the returned reference
// stays valid. A kind other than Game gets the editor's design.
const Design& DesignOf(IconKind Kind) {
  static const Design Game = GameDesign();
  static const Design Editor = EditorDesign();
  return Kind == IconKind::Game ? Game : Editor;
}

// Gradient points stay in grid units; the painter's scale in Icon carries them to pixels along
// with the shapes.
QBrush BrushOf(const Fill& F) {
  switch (F.Type) {
    case Fill::Linear: {
      QLinearGradient G(F.From, F.To);
      for (const auto& [At, C] : F.Stops) G.setColorAt(At, C);
      return QBrush(G);
    }
    case Fill::Radial: {
      QRadialGradient G(F.From, F.Radius);
      for (const auto& [At, C] : F.Stops) G.setColorAt(At, C);
      return QBrush(G);
    }
    case Fill::Solid:
      break;
  }
  return QBrush(F.Color);
}

// Numbers as SVG wants them: plain decimals, never exponents, no trailing
// zeros.
QString Num(double V) {
  // Tiny values become a plain 0, for -0.0000001 would otherwise end up as "-0". The six decimals
  // guarantee a point, so the loop cannot eat zeros before it: 10 goes from "10.000000" to "10."
  // and then "10".
  QString S = QString::number(std::abs(V) < 5e-7 ? 0.0 : V, 'f', 6);
  while (S.endsWith('0')) S.chop(1);
  if (S.endsWith('.')) S.chop(1);
  return S;
}

// QColor::name() leaves out the alpha, so it is written as an attribute of its own. An alpha of
// 110 gives 0.431373, and an opaque colour gives nothing. The leading space lets callers append
// the result directly.
QString Opacity(const char* Attribute, const QColor& C) {
  return C.alpha() == 255 ? QString()
                          : QString(" %1=\"%2\"").arg(Attribute, Num(C.alpha() / 255.0));
}

}  // namespace

QImage Icon(IconKind Kind, int Size) {
  QImage Img = NewSprite(Size, Size);
  QPainter P(&Img);
  P.setRenderHint(QPainter::Antialiasing);
  // The scale covers pens too: at Size 64 an outline of 0.5 units is one pixel wide. Grid is a
  // double, so small sizes are not rounded down to 0.
  P.scale(Size / Grid, Size / Grid);
  for (const IconShape& S : DesignOf(Kind)) {
    // Set afresh for each shape, or an outline would carry over to the next one.
    P.setPen(S.StrokeWidth > 0 ? QPen(S.Stroke, S.StrokeWidth) : QPen(Qt::NoPen));
    P.setBrush(BrushOf(S.Paint));
    switch (S.Type) {
      case IconShape::Rect:
        P.drawRect(S.Box);
        break;
      case IconShape::RoundedRect:
        P.drawRoundedRect(S.Box, S.Corner, S.Corner);
        break;
      case IconShape::Ellipse:
        P.drawEllipse(S.Box);
        break;
      case IconShape::Polygon:
        P.drawPolygon(S.Points);
        break;
    }
  }
  P.end();
  return Img.convertToFormat(QImage::Format_ARGB32);
}

// Walks the design in painting order, since later SVG elements cover earlier ones. Gradients
// gather in Defs and shapes in Body, and both are joined at the end.
QByteArray IconSvg(IconKind Kind) {
  QString Defs, Body;
  int Gradients = 0;
  for (const IconShape& S : DesignOf(Kind)) {
    QString Paint;
    const Fill& F = S.Paint;
    if (F.Type == Fill::Solid) {
      Paint = QString("fill=\"%1\"%2").arg(F.Color.name(), Opacity("fill-opacity", F.Color));
    } else {
      // The running number keeps gradient ids unique within the file and links the definition to
      // the shape that uses it.
      const QString Id = QString("g%1").arg(Gradients++);
      // userSpaceOnUse makes the gradient's numbers grid coordinates, as in BrushOf; SVG's default
      // would take them relative to the shape's box.
      if (F.Type == Fill::Linear)
        Defs += QString(
                    "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                    "y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                    .arg(Id, Num(F.From.x()), Num(F.From.y()), Num(F.To.x()), Num(F.To.y()));
      else
        Defs += QString(
                    "    <radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
                    "cy=\"%3\" r=\"%4\">\n")
                    .arg(Id, Num(F.From.x()), Num(F.From.y()), Num(F.Radius));
      for (const auto& [At, C] : F.Stops)
        Defs += QString("      <stop offset=\"%1\" stop-color=\"%2\"%3/>\n")
                    .arg(Num(At), C.name(), Opacity("stop-opacity", C));
      Defs += F.Type == Fill::Linear ? "    </linearGradient>\n" : "    </radialGradient>\n";
      Paint = QString("fill=\"url(#%1)\"").arg(Id);
    }
    if (S.StrokeWidth > 0)
      Paint += QString(" stroke=\"%1\"%2 stroke-width=\"%3\"")
                   .arg(S.Stroke.name(), Opacity("stroke-opacity", S.Stroke), Num(S.StrokeWidth));
    const QRectF& B = S.Box;
    switch (S.Type) {
      case IconShape::Rect:
        Body += QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" %5/>\n")
                    .arg(Num(B.x()), Num(B.y()), Num(B.width()), Num(B.height()), Paint);
        break;
      case IconShape::RoundedRect:
        Body +=
            QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                .arg(Num(B.x()), Num(B.y()), Num(B.width()), Num(B.height()), Num(S.Corner), Paint);
        break;
      case IconShape::Ellipse:
        // SVG wants centre and radii where the shape holds a box: the ball's 5.2 wide box becomes
        // cx 20 and rx 2.6.
        Body += QString("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" %5/>\n")
                    .arg(Num(B.center().x()), Num(B.center().y()), Num(B.width() / 2),
                         Num(B.height() / 2), Paint);
        break;
      case IconShape::Polygon: {
        QStringList Points;
        for (const QPointF& Pt : S.Points) Points << Num(Pt.x()) + "," + Num(Pt.y());
        Body += QString("  <polygon points=\"%1\" %2/>\n").arg(Points.join(' '), Paint);
        break;
      }
    }
  }
  // The width and height of 128 are a nominal size; the viewBox maps the 32-unit grid onto
  // whatever size is shown. The declared encoding matches toUtf8 below.
  const QString Svg = QString(
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                          "viewBox=\"0 0 32 32\">\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
                          .arg(Defs, Body);
  return Svg.toUtf8();
}

}  // namespace Pictures
