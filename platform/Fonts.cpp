#include "Fonts.h"

#include "StartupTrace.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <iterator>
#include <mutex>
#include <string>

namespace {

struct TFaceFile {
  const char* Family;
  bool Bold;
  // Where Debian puts the file: fonts-liberation2 on Debian 12, and
  // fonts-liberation, which holds the same version from Debian 13 on.
  std::array<const char*, 2> Paths;
};

constexpr TFaceFile Files[] = {
    {"DejaVu Sans", false, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr}},
    {"Liberation Sans",
     false,
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}},
    {"Liberation Sans",
     true,
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"}},
    {"DejaVu Sans", true, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr}},
};

const TFaceFile& FileOf(TFace Face) { return Files[static_cast<int>(Face)]; }

// Registers the face's file with the toolkit, once.
void Load(TFace Face) {
  static std::array<std::once_flag, std::size(Files)> Once;
  std::call_once(Once[static_cast<int>(Face)], [Face] {
    const TFaceFile& F = FileOf(Face);
    const std::string Name = std::string(F.Family) + (F.Bold ? " Bold" : "");
    std::string Tried;
    for (const char* Path : F.Paths) {
      if (!Path) continue;
      const int Id = QFontDatabase::addApplicationFont(QString::fromUtf8(Path));
      if (Id >= 0 && QFontDatabase::applicationFontFamilies(Id).contains(F.Family)) {
        TraceStartup(("face " + Name + " from " + Path).c_str());
        return;
      }
      if (Id >= 0) QFontDatabase::removeApplicationFont(Id);
      Tried += (Tried.empty() ? "" : ", ") + std::string(Path);
    }
    TraceStartup(("face " + Name + " not loaded (no font of that family at " + Tried +
                  "): the toolkit's match for the name is drawn")
                     .c_str());
  });
}

}  // namespace

QString FaceFamily(TFace Face) {
  Load(Face);
  return QString::fromUtf8(FileOf(Face).Family);
}

QFont FaceFont(TFace Face, int PixelSize) {
  QFont F(FaceFamily(Face));
  F.setPixelSize(PixelSize);
  F.setBold(FileOf(Face).Bold);
  F.setItalic(false);
  // A family may have condensed faces besides (DejaVu Sans has, where
  // fonts-dejavu-extra is installed): the one loaded is of normal width.
  F.setStretch(QFont::Unstretched);
  return F;
}
