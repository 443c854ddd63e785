// The level editor's work, on its real window (offscreen): stamping a cell,
// opening a level of the game, and showing a background picture. The files
// are written into a temporary folder first.
#include "Dialogs.h"
#include "SysUtils.h"
#include "vmEdit1.h"
#include "vmeprocs.h"
#include "vmevars.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace LevEdit;

std::string Folder;

// A stamp as the user makes one: the grid's current cell moves, the brush
// goes into the cell, DrawCell paints it and the grid copies every cell
// again from GridImage. The palette alternates, so every stamp changes the
// cell.
void BM_Stamp(benchmark::State& State) {
  NewLevel();
  int N = 0;
  for (auto _ : State) {
    Form1->BlockGrid->SetCurrentCell(N % 2, 1 + N % 5);
    Form1->LevelGrid->SetCurrentCell(N % 15, (N / 15) % 23);
    N++;
  }
}
BENCHMARK(BM_Stamp)->Unit(benchmark::kMicrosecond);

// The same, and the window's paint of the grid that follows it on screen.
void BM_StampShown(benchmark::State& State) {
  NewLevel();
  int N = 0;
  for (auto _ : State) {
    Form1->BlockGrid->SetCurrentCell(N % 2, 1 + N % 5);
    Form1->LevelGrid->SetCurrentCell(N % 15, (N / 15) % 23);
    Form1->LevelGrid->repaint();
    N++;
  }
}
BENCHMARK(BM_StampShown)->Unit(benchmark::kMicrosecond);

// OpenLevel of a 33-line level, every one of the 345 cells drawn.
void BM_OpenLevel(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    NewLevel();
    State.ResumeTiming();
    OpenLevel(Folder + "level.dat");
  }
}
BENCHMARK(BM_OpenLevel)->Unit(benchmark::kMicrosecond);

// A 525 x 405 JPEG behind a full grid: decoded twice, every cell drawn again
// and the grid refreshed.
void BM_SetBackground(benchmark::State& State) {
  NewLevel();
  OpenLevel(Folder + "level.dat");
  for (auto _ : State) SetBackground(Folder + "back.jpg");
}
BENCHMARK(BM_SetBackground)->Unit(benchmark::kMillisecond);

void WriteFiles() {
  std::string Text = "Benchmark\r\ndefback.jpg\r\n12\r\n";
  const std::string Chars = "0123456789ATCN";
  for (int r = 0; r < 30; r++) {
    for (int c = 0; c < 15; c++) Text += Chars[std::size_t(c + r) % Chars.size()];
    Text += "\r\n";
  }
  std::ofstream(Folder + "level.dat", std::ios::binary) << Text;
  // A picture with detail in it, as a real one has.
  QImage Picture(LevelFile::FieldWidth, LevelFile::EditorPictureHeight, QImage::Format_RGB32);
  for (int Y = 0; Y < Picture.height(); Y++)
    for (int X = 0; X < Picture.width(); X++)
      Picture.setPixel(X, Y, qRgb((X * 7 + Y) % 256, (X ^ Y) % 256, (Y * 3) % 256));
  Picture.save(QString::fromStdString(Folder + "back.jpg"), "JPG", 90);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(argc, argv);
  QTemporaryDir Dir;
  Folder = Dir.path().toStdString() + "/";
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.path());
  WriteFiles();
  TMessageRecorder Messages;
  auto Form = std::make_unique<TForm1>();
  Form->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
