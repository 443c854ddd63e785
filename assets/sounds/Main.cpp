// Writes the game's sounds into the folder named on the command line.
#include "SoundGen.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    const std::string Dir = (std::filesystem::path(argv[1]) / "").string();
    WriteEffects(Dir);
    WriteModule(Dir);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s: %s\n", argv[0], E.what());
    return 1;
  }
  return 0;
}
