// The level editor's work, on its real window (offscreen): stamping a cell,
// dragging across the whole grid, undoing a fill of every cell, opening a
// level of the game, and showing a background picture. The files are
// written into a temporary folder first.
#include "Dialogs.h"
#include "SysUtils.h"
#include "vmEdit1.h"
#include "vmepaint.h"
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
#include <utility>
#include <vector>

namespace {

using namespace LevEdit;

std::string Folder;

// A stamp as the user makes one: the grid's current cell moves, the brush
// goes into the cell, DrawCell paints it and the grid copies every cell
// again from its picture. The palette alternates, so every stamp changes the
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

// A drag across the whole grid, one cell of it an iteration: the pointer
// moves on to the next cell (row by row, back and forth), the cell is
// painted and the grid is shown on the screen at once. Each pass over the
// grid paints with the other brush, so that every cell changes.
void BM_DragCell(benchmark::State& State) {
  NewLevel();
  std::vector<std::pair<int, int>> Path;
  for (int r = 0; r < GridRows; r++)
    for (int i = 0; i < GridCols; i++) Path.emplace_back(r % 2 ? GridCols - 1 - i : i, r);
  const auto Centre = [](const std::pair<int, int>& C) {
    return std::pair{C.first * CellWidth + CellWidth / 2, C.second * CellHeight + CellHeight / 2};
  };
  std::size_t N = 0;
  int Pass = 0;
  for (auto _ : State) {
    if (N == 0) {
      State.PauseTiming();
      Form1->BlockGrid->SetCurrentCell(0, 1 + Pass % 2);
      Pass++;
      const auto [X, Y] = Centre(Path[0]);
      Form1->LevelGridMouseDown(TMouseButton::mbLeft, false, X, Y);
      Form1->LevelGrid->repaint();
      N = 1;
      State.ResumeTiming();
    }
    const auto [X, Y] = Centre(Path[N]);
    Form1->LevelGridMouseMove(X, Y);
    Form1->LevelGrid->repaint();
    if (++N == Path.size()) {
      State.PauseTiming();
      Form1->LevelGridMouseUp(TMouseButton::mbLeft, X, Y);
      N = 0;
      State.ResumeTiming();
    }
  }
  if (N != 0) Form1->LevelGridMouseUp(TMouseButton::mbLeft, 0, 0);
}
BENCHMARK(BM_DragCell)->Unit(benchmark::kMicrosecond);

// Edit > Undo of a Shift+drag that filled all 345 cells, shown on the
// screen.
void BM_UndoFill(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    NewLevel();
    Form1->BlockGrid->SetCurrentCell(1, 6);
    Form1->LevelGridMouseDown(TMouseButton::mbLeft, true, 1, 1);
    Form1->LevelGridMouseUp(TMouseButton::mbLeft, GridCols * CellWidth - 1,
                            GridRows * CellHeight - 1);
    Form1->LevelGrid->repaint();
    State.ResumeTiming();
    Form1->Undo1->Click();
    Form1->LevelGrid->repaint();
  }
}
BENCHMARK(BM_UndoFill)->Unit(benchmark::kMillisecond);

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
