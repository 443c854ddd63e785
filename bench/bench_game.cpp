// Start-up, a sprite move, one working tick and a level change, on the real
// window (offscreen) with the built pictures and levels. Sleeping and sound
// are switched off so that only the game's own work is measured.
#include "Dialogs.h"
#include "Sound.h"
#include "SysUtils.h"
#include "vm_frm1.h"
#include "vmconstvar.h"
#include "vmprocs.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

class TSilentDevice : public TSoundDevice {
 public:
  bool Open(int, int) override { return true; }
  void Close() override {}
  void SetSfxVolume(int) override {}
  THandle LoadSample(const std::string&) override { return 1; }
  void PlaySample(THandle) override {}
  void FreeSample(THandle) override {}
  THandle LoadMusic(const std::string&) override { return 1; }
  void SetMusicVolume(THandle, int) override {}
  void PlayMusic(THandle) override {}
  void SetMusicPaused(THandle, bool) override {}
  void StopAllMusic() override {}
  void FreeMusic(THandle) override {}
};

TSilentDevice Silent;
TForm1* Window = nullptr;

// A game at level 1, every cell holding a brick, the ball in flight in the
// empty band above the paddle, so that a tick scans all 450 cells, hits
// nothing and draws the ball and the paddle.
void StartFullLevel() {
  NewGame();
  for (int c = 0; c < 15; c++)
    for (int r = 0; r < 30; r++) {
      Bricks[c][r].Hits = 1;
      Bricks[c][r].Solid = false;
    }
  Ball.BallRect = Rect(200, 465, 210, 475);
  Ball.BallDX = 5;
  Ball.BallDY = -5;
  Ball.BallLaunched = true;
}

void BM_StartUp(benchmark::State& State) {
  for (auto _ : State) {
    InitGame();
    Window->RunWhenShown();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

void BM_BuildMasks(benchmark::State& State) {
  for (auto _ : State) BuildMasks();
}
BENCHMARK(BM_BuildMasks)->Unit(benchmark::kMicrosecond);

void BM_SpriteMove(benchmark::State& State) {
  NewGame();
  Ball.BallRect = Rect(200, 300, 210, 310);
  int Step = 5;
  for (auto _ : State) {
    EraseBall();
    Ball.BallRect.Left += Step;
    Ball.BallRect.Right += Step;
    if (Ball.BallRect.Right > 500 || Ball.BallRect.Left < 20) Step = -Step;
    DrawBall();
    DrawPaddle();
  }
}
BENCHMARK(BM_SpriteMove)->Unit(benchmark::kNanosecond);

void BM_WorkingTick(benchmark::State& State) {
  StartFullLevel();
  for (auto _ : State) {
    // Back to the open band below the bricks and above the paddle, where a
    // step upwards touches nothing.
    Ball.BallRect = Rect(200, 465, 210, 475);
    Ball.BallDY = -5;
    bool Done = false;
    GameTick(Done);
  }
  if (Game.GameMode != gmPlaying) State.SkipWithError("the game left play");
}
BENCHMARK(BM_WorkingTick)->Unit(benchmark::kMicrosecond);

void BM_LevelChange(benchmark::State& State) {
  NewGame();
  for (auto _ : State) {
    Game.Level = 1;
    LoadLevel();
    RebuildField();
  }
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(argc, argv);
  // The game's settings are read and written in a folder of the run's own.
  QTemporaryDir Config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Config.path());
  SetSoundDeviceForTesting(&Silent);
  SetSleepForTesting([](int) {});
  TMessageRecorder Messages;
  auto Form = std::make_unique<TForm1>();
  Window = Form.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
