// Writes one of the field's pictures as the game shows it at 1x, its words
// drawn on it as the game draws them, so that screenshots can be held
// against it pixel for pixel: in English, or in the language given (from
// the translations beside this program, which the build puts beside the
// game).
// Usage: vm_field_picture <game folder> logo|paused|gameover <out.png> [language]
#include "Graphics.h"
#include "Translate.h"
#include "vmwords.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication App(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(
        stderr,
        "usage: vm_field_picture <game folder> logo|paused|gameover <out.png> [language]\n");
    return 2;
  }
  InstallTranslations(argc == 5 ? argv[4] : "en");
  const std::string Folder = std::string(argv[1]) + "/images/", Name = argv[2];
  TBitmap Picture;
  try {
    if (Name == "logo") {
      Picture.LoadFromFile(Folder + "logo.bmp");
      DrawTitleWords(Picture.Canvas(), TPoint{0, 0}, Picture.Width());
    } else if (Name == "paused") {
      Picture.LoadFromFile(Folder + "paused.bmp");
      DrawPausedWord(Picture.Canvas(), TPoint{0, 0});
    } else if (Name == "gameover") {
      Picture.LoadFromFile(Folder + "GameOver.bmp");
      DrawGameOverWord(Picture.Canvas(), TPoint{0, 0});
    } else {
      std::fprintf(stderr, "vm_field_picture: no picture named %s\n", Name.c_str());
      return 2;
    }
  } catch (const std::exception& E) {
    std::fprintf(stderr, "vm_field_picture: %s\n", E.what());
    return 1;
  }
  return Picture.AsQImage().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
