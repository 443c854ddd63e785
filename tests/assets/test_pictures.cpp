// The pictures the build draws: the sizes the game relies on, key colour
// only where a sprite is transparent, the icons at every theme size, and a
// generator that writes the same bytes on every run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr QRgb KeyColor = 0xFF808000u;  // red 128, green 128, blue 0

QString Built(const QString& Relative) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(Relative);
}

QImage Load(const QString& Relative) {
  const char* Format = Relative.endsWith(".jpg")   ? "jpeg"
                       : Relative.endsWith(".png") ? "png"
                                                   : "bmp";
  return QImage(Built(Relative), Format).convertToFormat(QImage::Format_RGB32);
}

struct PictureCase {
  const char* Path;
  int Width;
  int Height;
};

std::string NameOf(const testing::TestParamInfo<PictureCase>& Info) {
  std::string Name;
  for (const char* C = Info.param.Path; *C; ++C)
    if (std::isalnum(static_cast<unsigned char>(*C))) Name += *C;
  return Name;
}

void PrintTo(const PictureCase& Case, std::ostream* Out) { *Out << Case.Path; }

class PictureSize : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, IsReadableAtItsSize) {
  const QImage Picture = Load(GetParam().Path);
  ASSERT_FALSE(Picture.isNull()) << GetParam().Path;
  EXPECT_EQ(Picture.width(), GetParam().Width);
  EXPECT_EQ(Picture.height(), GetParam().Height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureSize,
                         testing::Values(PictureCase{"images/logo.bmp", 525, 495},
                                         PictureCase{"images/hud.bmp", 792, 515},
                                         PictureCase{"images/backdrop.bmp", 525, 495},
                                         PictureCase{"images/velmora.png", 32, 32},
                                         PictureCase{"levels/bg1.bmp", 525, 495},
                                         PictureCase{"levels/bg2.bmp", 525, 495},
                                         PictureCase{"levels/bg3.bmp", 525, 495},
                                         PictureCase{"levels/bg4.bmp", 525, 495},
                                         PictureCase{"levels/bg5.bmp", 525, 495},
                                         PictureCase{"levels/bg6.bmp", 525, 495},
                                         PictureCase{"levels/bg7.jpg", 525, 405}),
                         NameOf);

// Every level of the shipped Lantern Road set has a full-field picture of
// its own, none like another nor like the game's own set's.
TEST(LanternRoadPictures, AreFullFieldAndAllDifferent) {
  std::vector<QImage> Seen;
  for (int N = 1; N <= 6; N++) Seen.push_back(Load(QString("levels/bg%1.bmp").arg(N)));
  for (int N = 1; N <= 22; N++) {
    const QString Path = QString("levelsets/lantern-road/lr%1.jpg").arg(N, 2, 10, QChar('0'));
    const QImage Picture = Load(Path);
    ASSERT_FALSE(Picture.isNull()) << Path.toStdString();
    EXPECT_EQ(Picture.size(), QSize(525, 495)) << Path.toStdString();
    for (const QImage& Other : Seen) EXPECT_NE(Picture, Other) << Path.toStdString();
    Seen.push_back(Picture);
  }
}

// Pictures with transparent parts. The key colour must mark the outside
// only: every key pixel is reachable from the border through key pixels,
// so no drawn pixel inside the shape turned transparent by accident.
class Sprite : public testing::TestWithParam<PictureCase> {};

TEST_P(Sprite, IsKeyedOutsideOnly) {
  const QImage Picture = Load(GetParam().Path);
  ASSERT_FALSE(Picture.isNull()) << GetParam().Path;
  const int W = Picture.width(), H = Picture.height();
  ASSERT_EQ(W, GetParam().Width);
  ASSERT_EQ(H, GetParam().Height);
  for (const QPoint Corner :
       {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)})
    EXPECT_EQ(Picture.pixel(Corner), KeyColor) << "corner " << Corner.x() << "," << Corner.y();
  EXPECT_NE(Picture.pixel(W / 2, H / 2), KeyColor);

  std::vector<char> Reached(W * H, 0);
  std::vector<QPoint> Todo;
  auto Visit = [&](int X, int Y) {
    if (X < 0 || Y < 0 || X >= W || Y >= H || Reached[Y * W + X]) return;
    if (Picture.pixel(X, Y) != KeyColor) return;
    Reached[Y * W + X] = 1;
    Todo.push_back(QPoint(X, Y));
  };
  for (int X = 0; X < W; ++X) Visit(X, 0), Visit(X, H - 1);
  for (int Y = 0; Y < H; ++Y) Visit(0, Y), Visit(W - 1, Y);
  while (!Todo.empty()) {
    const QPoint P = Todo.back();
    Todo.pop_back();
    Visit(P.x() + 1, P.y()), Visit(P.x() - 1, P.y()), Visit(P.x(), P.y() + 1),
        Visit(P.x(), P.y() - 1);
  }
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X)
      if (Picture.pixel(X, Y) == KeyColor) {
        EXPECT_TRUE(Reached[Y * W + X]) << "key at " << X << "," << Y;
      }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Sprite,
                         testing::Values(PictureCase{"images/ball.bmp", 10, 10},
                                         PictureCase{"images/paddle0.bmp", 60, 15},
                                         PictureCase{"images/paddle1.bmp", 90, 15},
                                         PictureCase{"images/paddle2.bmp", 40, 15},
                                         PictureCase{"images/paddle3.bmp", 60, 15},
                                         PictureCase{"images/pup1.bmp", 30, 15},
                                         PictureCase{"images/GameOver.bmp", 300, 90}),
                         NameOf);

TEST(PausedPicture, FitsAboveTheFieldCentre) {
  const QImage Picture = Load("images/paused.bmp");
  ASSERT_FALSE(Picture.isNull());
  // Drawn centred on x = 262 with its top at y = 165, inside the 525 x 495 field.
  EXPECT_LE(Picture.width(), 525);
  EXPECT_LE(165 + Picture.height(), 495);
}

// Each program's icon at the icon theme's sizes: square, a rounded tile
// (clear corners, opaque middle), the two programs' icons apart; the
// picture beside the programs, which windows show without a theme, is the
// theme's 32 x 32 one.
TEST(Icons, AreRoundedTilesAtEveryThemeSize) {
  const QDir Icons(VM_ICONS_DIR);
  auto Png = [](const QString& Path) {
    return QImage(Path, "png").convertToFormat(QImage::Format_ARGB32);
  };
  for (int Size : {32, 48, 64, 128, 256}) {
    const QImage Game = Png(Icons.filePath(QString("velmora-%1.png").arg(Size)));
    const QImage Editor = Png(Icons.filePath(QString("vmlevedit-%1.png").arg(Size)));
    for (const QImage* Icon : {&Game, &Editor}) {
      const char* Name = Icon == &Game ? "velmora" : "vmlevedit";
      ASSERT_FALSE(Icon->isNull()) << Name << " " << Size;
      EXPECT_EQ(Icon->size(), QSize(Size, Size)) << Name;
      EXPECT_EQ(qAlpha(Icon->pixel(0, 0)), 0) << Name << " " << Size;
      EXPECT_EQ(qAlpha(Icon->pixel(Size - 1, Size - 1)), 0) << Name << " " << Size;
      EXPECT_EQ(qAlpha(Icon->pixel(Size / 2, Size / 2)), 255) << Name << " " << Size;
    }
    EXPECT_NE(Game, Editor) << Size;
  }
  for (const char* Name : {"velmora", "vmlevedit"})
    EXPECT_EQ(Png(Built(QString("images/%1.png").arg(Name))),
              Png(Icons.filePath(QString("%1-32.png").arg(Name))))
        << Name;
}

QByteArray Contents(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST(PictureGenerator, WritesTheSameBytesOnEveryRun) {
  QTemporaryDir First, Second;
  ASSERT_TRUE(First.isValid() && Second.isValid());
  for (const QTemporaryDir* Dir : {&First, &Second}) {
    QProcess Run;
    Run.start(VM_PICTURE_GENERATOR, {Dir->filePath("images"), Dir->filePath("levels"),
                                     Dir->filePath("icons"), Dir->filePath("levelsets")});
    ASSERT_TRUE(Run.waitForFinished(60000));
    ASSERT_EQ(Run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(Run.exitCode(), 0) << Run.readAllStandardError().toStdString();
  }
  int Compared = 0;
  for (const char* Folder : {"images", "levels", "icons", "levelsets/lantern-road"}) {
    const QDir Written(First.filePath(Folder));
    for (const QString& Name : Written.entryList(QDir::Files)) {
      const QString Relative = QString(Folder) + "/" + Name;
      const QByteArray Bytes = Contents(Written.filePath(Name));
      EXPECT_FALSE(Bytes.isEmpty()) << Relative.toStdString();
      EXPECT_EQ(Bytes, Contents(Second.filePath(Relative))) << Relative.toStdString();
      // The build's own copy came from the same generator.
      const QString Copy =
          QString(Folder) == "icons" ? QDir(VM_ICONS_DIR).filePath(Name) : Built(Relative);
      EXPECT_EQ(Bytes, Contents(Copy)) << Relative.toStdString();
      ++Compared;
    }
  }
  EXPECT_EQ(Compared, 54);
}

}  // namespace
