// Draws every picture of the game and the programs' icons, and writes them
// into the given folders:
//   vm_makepictures <images folder> <levels folder> <icons folder> <sets folder>
// The icons folder holds <name>-<size>.png for each theme size and
// <name>.svg, for the installation to file under the icon theme. The sets
// folder gets the pictures of the level sets shipped with the game, each in
// its set's folder: lantern-road/lr01.jpg, ...
#include "PictureKit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Output {
  QString Folder;
  QString Name;
  const char* Format;
  std::function<QImage()> Paint;
};

// The sizes a desktop's icon theme asks for most.
constexpr int IconSizes[] = {32, 48, 64, 128, 256};

bool WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         File.write(Bytes) == Bytes.size() && File.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <images folder> <levels folder> <icons folder> <sets folder>\n",
                 argv[0]);
    return 2;
  }
  // Text is drawn through the font system, which needs an application but
  // no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication App(argc, argv);
  const QString Images = QString::fromLocal8Bit(argv[1]);
  const QString Levels = QString::fromLocal8Bit(argv[2]);
  const QString Icons = QString::fromLocal8Bit(argv[3]);
  const QString LanternRoad = QString::fromLocal8Bit(argv[4]) + "/lantern-road";

  using namespace Pictures;
  std::vector<Output> Outputs = {
      {Images, "logo.bmp", "BMP", Logo},
      {Images, "paused.bmp", "BMP", Paused},
      {Images, "GameOver.bmp", "BMP", GameOver},
      {Images, "hud.bmp", "BMP", Hud},
      {Images, "ball.bmp", "BMP", Ball},
      {Images, "paddle0.bmp", "BMP", [] { return Paddle(PaddleLook::Normal); }},
      {Images, "paddle1.bmp", "BMP", [] { return Paddle(PaddleLook::Large); }},
      {Images, "paddle2.bmp", "BMP", [] { return Paddle(PaddleLook::Small); }},
      {Images, "paddle3.bmp", "BMP", [] { return Paddle(PaddleLook::Glue); }},
      {Images, "pup1.bmp", "BMP", Capsule},
      {Images, "backdrop.bmp", "BMP", Backdrop},
      {Images, "velmora.png", "PNG", [] { return Icon(IconKind::Game, 32); }},
      {Images, "vmlevedit.png", "PNG", [] { return Icon(IconKind::Editor, 32); }},
      {Levels, "bg1.bmp", "BMP", [] { return LevelBackground(1); }},
      {Levels, "bg2.bmp", "BMP", [] { return LevelBackground(2); }},
      {Levels, "bg3.bmp", "BMP", [] { return LevelBackground(3); }},
      {Levels, "bg4.bmp", "BMP", [] { return LevelBackground(4); }},
      {Levels, "bg5.bmp", "BMP", [] { return LevelBackground(5); }},
      {Levels, "bg6.bmp", "BMP", [] { return LevelBackground(6); }},
      {Levels, "bg7.jpg", "JPEG", MountainLake},
  };
  const struct {
    const char* Name;
    IconKind Kind;
  } Programs[] = {{"velmora", IconKind::Game}, {"vmlevedit", IconKind::Editor}};
  for (const auto& Program : Programs)
    for (int Size : IconSizes)
      Outputs.push_back({Icons, QString("%1-%2.png").arg(Program.Name).arg(Size), "PNG",
                         [Kind = Program.Kind, Size] { return Icon(Kind, Size); }});

  for (int Level = 1; Level <= LanternRoadLevels; Level++)
    Outputs.push_back({LanternRoad, QString("lr%1.jpg").arg(Level, 2, 10, QChar('0')), "JPEG",
                       [Level] { return LanternRoadBackground(Level); }});

  for (const QString& Folder : {Images, Levels, Icons, LanternRoad})
    if (!QDir().mkpath(Folder)) {
      std::fprintf(stderr, "cannot create folder %s\n", qPrintable(Folder));
      return 1;
    }
  for (const Output& Out : Outputs) {
    const QString Path = QDir(Out.Folder).filePath(Out.Name);
    QImage Picture = Out.Paint();
    // The BMP writer keeps an alpha channel when the image has one; our
    // BMP files are plain 24-bit.
    if (QByteArray(Out.Format) != "PNG") Picture = Picture.convertToFormat(QImage::Format_RGB32);
    if (!Picture.save(Path, Out.Format, 90)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
      return 1;
    }
  }
  for (const auto& Program : Programs) {
    const QString Path = QDir(Icons).filePath(QString(Program.Name) + ".svg");
    if (!WriteFile(Path, IconSvg(Program.Kind))) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
      return 1;
    }
  }
  return 0;
}
