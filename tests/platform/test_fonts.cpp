// The faces the programs draw their own texts in are the faces of their
// files, whatever else the machine has installed (a condensed face of the
// same family among them).
#include "Fonts.h"

#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

TEST(Faces, AreTheFacesOfTheirFiles) {
  const struct {
    TFace Face;
    const char* Family;
    const char* Style;
  } Cases[] = {
      {TFace::Sans, "DejaVu Sans", "Book"},
      {TFace::Arial, "Liberation Sans", "Regular"},
      {TFace::ArialBold, "Liberation Sans", "Bold"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + std::string(" ") + C.Style);
    for (int Size : {11, 19, 32, 96}) {
      const QFont F = FaceFont(C.Face, Size);
      const QRawFont Raw = QRawFont::fromFont(F);
      EXPECT_EQ(Raw.familyName().toStdString(), C.Family);
      EXPECT_EQ(Raw.styleName().toStdString(), C.Style);
      EXPECT_EQ(QFontInfo(F).pixelSize(), Size);
    }
    EXPECT_EQ(FaceFamily(C.Face).toStdString(), C.Family);
  }
}
