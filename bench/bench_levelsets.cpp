// Listing the level sets: what the game's set chooser reads before it
// shows, for 100 sets of 30 levels each, every one with its description.
#include "BenchSets.h"
#include "LevelSets.h"
#include "SysUtils.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_FindLevelSets(benchmark::State& State) {
  std::string Pattern = (fs::temp_directory_path() / "bench_levelsets-XXXXXX").string();
  if (!::mkdtemp(Pattern.data())) {
    State.SkipWithError("no temporary folder");
    return;
  }
  const std::string Root = Pattern + "/";
  MakeBenchSets(Root + "own/");
  LevelSets::TSetSearch Where;
  Where.GameFolder = Where.ShippedFolder = "";
  Where.OwnFolder = Root + "own/";
  for (auto _ : State) {
    const LevelSets::TSetList List = LevelSets::FindLevelSets(Where);
    if (List.Sets.size() != 100 || List.Sets.front().LevelCount != 30)
      State.SkipWithError("the sets were not all found");
    benchmark::DoNotOptimize(List);
  }
  fs::remove_all(Root);
}
BENCHMARK(BM_FindLevelSets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
