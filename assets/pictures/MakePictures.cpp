// Draws every picture of the game and writes them into the given folders:
//   vm_makepictures <images folder> <levels folder>
#include "PictureKit.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

struct Output {
  const char* Folder;  // "images" or "levels"
  const char* Name;
  const char* Format;
  std::function<QImage()> Paint;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <images folder> <levels folder>\n", argv[0]);
    return 2;
  }
  // Text is drawn through the font system, which needs an application but
  // no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication App(argc, argv);
  const QString Images = QString::fromLocal8Bit(argv[1]);
  const QString Levels = QString::fromLocal8Bit(argv[2]);

  using namespace Pictures;
  const Output Outputs[] = {
      {"images", "logo.bmp", "BMP", Logo},
      {"images", "paused.bmp", "BMP", Paused},
      {"images", "GameOver.bmp", "BMP", GameOver},
      {"images", "hud.bmp", "BMP", Hud},
      {"images", "ball.bmp", "BMP", Ball},
      {"images", "paddle0.bmp", "BMP", [] { return Paddle(PaddleLook::Normal); }},
      {"images", "paddle1.bmp", "BMP", [] { return Paddle(PaddleLook::Large); }},
      {"images", "paddle2.bmp", "BMP", [] { return Paddle(PaddleLook::Small); }},
      {"images", "paddle3.bmp", "BMP", [] { return Paddle(PaddleLook::Glue); }},
      {"images", "pup1.bmp", "BMP", Capsule},
      {"images", "backdrop.bmp", "BMP", Backdrop},
      {"images", "velmora.png", "PNG", Icon},
      {"levels", "bg1.bmp", "BMP", [] { return LevelBackground(1); }},
      {"levels", "bg2.bmp", "BMP", [] { return LevelBackground(2); }},
      {"levels", "bg3.bmp", "BMP", [] { return LevelBackground(3); }},
      {"levels", "bg4.bmp", "BMP", [] { return LevelBackground(4); }},
      {"levels", "bg5.bmp", "BMP", [] { return LevelBackground(5); }},
      {"levels", "bg6.bmp", "BMP", [] { return LevelBackground(6); }},
      {"levels", "bg7.jpg", "JPEG", MountainLake},
  };

  for (const QString& Folder : {Images, Levels})
    if (!QDir().mkpath(Folder)) {
      std::fprintf(stderr, "cannot create folder %s\n", qPrintable(Folder));
      return 1;
    }
  for (const Output& Out : Outputs) {
    const QString Folder = QString(Out.Folder) == "images" ? Images : Levels;
    const QString Path = QDir(Folder).filePath(Out.Name);
    QImage Picture = Out.Paint();
    // The BMP writer keeps an alpha channel when the image has one; our
    // BMP files are plain 24-bit.
    if (QByteArray(Out.Format) != "PNG") Picture = Picture.convertToFormat(QImage::Format_RGB32);
    if (!Picture.save(Path, Out.Format, 90)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
      return 1;
    }
  }
  return 0;
}
