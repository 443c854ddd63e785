#include "vmlegend.h"

#include "Fonts.h"

#include <QPainterPath>

namespace {

// The panel's middle, the first line's middle and the lines' pitch, in
// 1x pixels; the widest a line may be, clear of the panel's lower rivets.
constexpr double CentreX = 672, FirstY = 475, Pitch = 10, MaxWidth = 192;

QFont LegendFont() {
  QFont F = FaceFont(TFace::SansBold, 9);
  F.setStyleStrategy(QFont::PreferAntialias);
  F.setHintingPreference(QFont::PreferNoHinting);
  F.setLetterSpacing(QFont::PercentageSpacing, 105);
  return F;
}

}  // namespace

void DrawKeyLegend(QPainter& P, const std::vector<std::string>& Lines) {
  const QFont Font = LegendFont();
  P.save();
  P.setRenderHint(QPainter::Antialiasing);
  P.setPen(Qt::NoPen);
  double Y = FirstY;
  for (const std::string& Line : Lines) {
    QPainterPath Path;
    Path.addText(0, 0, Font, QString::fromStdString(Line));
    const QRectF Box = Path.boundingRect();
    QTransform Place;
    Place.translate(CentreX, Y);
    if (Box.width() > MaxWidth) Place.scale(MaxWidth / Box.width(), 1);
    Place.translate(-Box.center().x(), -Box.center().y());
    Path = Place.map(Path);
    // Engraved: a light lip below, a shadow above, then the face.
    P.fillPath(Path.translated(0, 1), QColor(255, 255, 255, 40));
    P.fillPath(Path.translated(0, -1), QColor(0, 0, 0, 150));
    P.fillPath(Path, QColor(150, 156, 170));
    Y += Pitch;
  }
  P.restore();
}

double KeyLegendLineWidth(const std::string& Line) {
  QPainterPath Path;
  Path.addText(0, 0, LegendFont(), QString::fromStdString(Line));
  return Path.boundingRect().width();
}

double KeyLegendRoom() { return MaxWidth; }
