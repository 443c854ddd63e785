// The level checker for designers:
//   vmcheck [--seeds N] <set folder or level file>...
// plays every level given (a folder: its level1.dat, level2.dat, ...) with
// the game's own rules and a bot at the paddle, once for each of N seeds
// (4 unless told), and prints for each level whether it was cleared, in how
// many ticks and with how many lives lost. A level not cleared is followed
// by the bricks that remained, and first by those solid bricks wall in.
// Exits with 0 when every level was cleared in every game, 1 when one was
// not, 2 when the command is wrong or a level cannot be read.
#include "LevelChecker.h"

#include "SysUtils.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Places(const std::vector<LevelFile::TCellPlace>& Cells) {
  std::string Text;
  for (std::size_t i = 0; i < Cells.size(); i++) {
    if (i == 8) return Text + " and " + std::to_string(Cells.size() - 8) + " more";
    Text += (i ? "; " : "") + std::string("column ") + std::to_string(Cells[i].Column + 1) +
            ", row " + std::to_string(Cells[i].Row + 1);
  }
  return Text;
}

int Usage() {
  std::fprintf(stderr, "usage: vmcheck [--seeds N] <set folder or level file>...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(argc, argv);
  Checker::TCheckOptions Options;
  std::vector<std::string> Paths;
  for (int i = 1; i < argc; i++) {
    const std::string Arg = argv[i];
    if (Arg == "--seeds" && i + 1 < argc) {
      const int N = std::atoi(argv[++i]);
      if (N < 1 || N > 1000) return Usage();
      Options.Seeds.clear();
      for (int s = 1; s <= N; s++) Options.Seeds.push_back(std::uint32_t(s));
    } else if (!Arg.empty() && Arg[0] == '-') {
      return Usage();
    } else {
      Paths.push_back(Arg);
    }
  }
  if (Paths.empty()) return Usage();

  const auto Start = std::chrono::steady_clock::now();
  int Levels = 0, NotCleared = 0, Unreadable = 0;
  try {
    Checker::TCheckSession Session;
    for (const std::string& Path : Paths) {
      const std::vector<std::string> Files = Checker::LevelFilesOf(Path);
      std::printf("%s: %zu level%s, %zu game%s each\n", Path.c_str(), Files.size(),
                  Files.size() == 1 ? "" : "s", Options.Seeds.size(),
                  Options.Seeds.size() == 1 ? "" : "s");
      if (Files.empty()) {
        std::printf("  no level1.dat here\n");
        Unreadable++;
        continue;
      }
      std::printf("  %-12s %-22s %-8s %-8s %-8s %-6s %s\n", "level", "title", "cleared", "ticks",
                  "seconds", "lives", "(ticks and lives lost in each game)");
      for (const std::string& File : Files) {
        const Checker::TLevelReport R = Session.Check(File, Options);
        Levels++;
        const std::string Name = ExtractFileName(File);
        if (!R.Error.empty()) {
          std::printf("  %-12s cannot be read: %s\n", Name.c_str(), R.Error.c_str());
          Unreadable++;
          continue;
        }
        int Cleared = 0, MostLives = 0;
        std::int64_t MostTicks = 0, MostMs = 0;
        std::string Each;
        for (const Checker::TRun& Run : R.Runs) {
          Cleared += Run.Ending == Checker::TEnding::Cleared;
          MostTicks = std::max(MostTicks, Run.Ticks);
          MostMs = std::max(MostMs, Run.GameMs);
          MostLives = std::max(MostLives, Run.LivesLost);
          Each += " " + std::to_string(Run.Ticks) + "/" + std::to_string(Run.LivesLost);
        }
        std::string Title = R.Title.substr(0, 22);
        std::printf("  %-12s %-22s %d/%-6zu %-8lld %-8.1f %-6d%s\n", Name.c_str(), Title.c_str(),
                    Cleared, R.Runs.size(), static_cast<long long>(MostTicks), MostMs / 1000.0,
                    MostLives, Each.c_str());
        for (const LevelFile::TCellPlace& Cell : R.WalledIn)
          std::printf("    %s\n", LevelFile::WalledInText(Cell).c_str());
        if (!R.Cleared()) NotCleared++;
        for (const Checker::TRun& Run : R.Runs) {
          if (Run.Ending == Checker::TEnding::Cleared) continue;
          std::printf("    seed %u: %s", Run.Seed, Checker::EndingText(Run.Ending).c_str());
          if (!Run.Why.empty()) std::printf(": %s", Run.Why.c_str());
          if (!Run.Remaining.empty())
            std::printf("; %zu brick%s left: %s", Run.Remaining.size(),
                        Run.Remaining.size() == 1 ? "" : "s", Places(Run.Remaining).c_str());
          std::printf("\n");
        }
      }
    }
  } catch (const Exception& E) {
    std::fprintf(stderr, "vmcheck: %s\n", E.what());
    return 2;
  }
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::printf("%d level%s checked in %.1f s: %s\n", Levels, Levels == 1 ? "" : "s", Seconds,
              NotCleared + Unreadable == 0
                  ? "every one cleared in every game"
                  : (std::to_string(NotCleared + Unreadable) + " not cleared").c_str());
  if (Unreadable) return 2;
  return NotCleared ? 1 : 0;
}
