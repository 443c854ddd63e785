// Opening Game > Level Sets...: the chooser's list for 100 sets of 30
// levels, each with its hall of fame, as the game makes it before the box
// shows (the pictures come after, one at a time: the second benchmark).
#include "BenchSets.h"
#include "LevelSets.h"
#include "SysUtils.h"
#include "vmscores.h"
#include "vmsets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Lays out the folders for one benchmark run and removes them when it goes out of scope. An empty
// Root means that no temporary folder could be made, so a benchmark must test it before using
// Where.
struct TSets {
  std::string Root;
  LevelSets::TSetSearch Where;
  TSets() {
    std::string Pattern = (fs::temp_directory_path() / "bench_setchooser-XXXXXX").string();
    if (!::mkdtemp(Pattern.data())) return;
    Root = Pattern + "/";
    // Comes before the tables are saved below, so that they land under Root and go away with it.
    SetHighScoresFolderForTesting(Root + "data/");
    MakeBenchSets(Root + "own/");
    for (int S = 0; S < 100; ++S) {
      THighScores Table;
      // Set S scores 1000 + S, so set 0 holds 1000 and set 99 holds 1099; the benchmark's check
      // for a score below 1000 relies on this.
      Table.Entries.push_back({1000 + S, 7, "Bench", "2026-01-01"});
      SaveHighScores(Table, HighScoresFileFor("own:set" + IntToStr(S)));
    }
    Where.GameFolder = Where.ShippedFolder = "";
    Where.OwnFolder = Root + "own/";
  }
  ~TSets() {
    SetHighScoresFolderForTesting("");
    if (!Root.empty()) fs::remove_all(Root);
  }
};

void BM_OpenSetChooser(benchmark::State& State) {
  TSets Sets;
  if (Sets.Root.empty()) {
    State.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : State) {
    const TSetChooser Chooser = OpenSetChooser(Sets.Where, "own:set50");
    std::size_t Chars = 0;
    // Making each row's text is part of the measured work; the summed length gives DoNotOptimize a
    // result to keep.
    for (const TSetChoice& C : Chooser.Rows) Chars += SetChoiceText(C).size();
    if (Chooser.Rows.size() != 100 || Chooser.Current < 0 ||
        Chooser.Rows.front().Record.BestScore < 1000)
      State.SkipWithError("the sets were not all listed");
    benchmark::DoNotOptimize(Chars);
  }
}
BENCHMARK(BM_OpenSetChooser)->Unit(benchmark::kMillisecond);

void BM_FirstLevelPicture(benchmark::State& State) {
  TSets Sets;
  if (Sets.Root.empty()) {
    State.SkipWithError("no temporary folder");
    return;
  }
  // Listed once, outside the timed loop, so that only the pictures are measured.
  const TSetChooser Chooser = OpenSetChooser(Sets.Where, "");
  std::size_t Row = 0;
  for (auto _ : State) {
    // Each iteration takes the next set and wraps round after the last: with 100 rows, iteration
    // 100 is back at row 0.
    auto Picture = FirstLevelPicture(Chooser.Rows[Row++ % Chooser.Rows.size()].Set);
    benchmark::DoNotOptimize(Picture);
  }
}
BENCHMARK(BM_FirstLevelPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
