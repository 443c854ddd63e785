// The sets both level-set benchmarks read: 100 sets of 30 levels each,
// every one with its description, in <Own>set0/ ... <Own>set99/.
#pragma once

#include "LevelSets.h"
#include "SysUtils.h"

#include <filesystem>
#include <fstream>
#include <string>

inline void MakeBenchSets(const std::string& Own) {
  for (int S = 0; S < 100; ++S) {
    const std::string Set = Own + "set" + IntToStr(S) + "/";
    std::filesystem::create_directories(Set);
    std::ofstream(Set + LevelSets::DescriptionFile)
        << "name=Set " << S << "\nauthor=Bench\ndescription=Thirty levels.\n";
    for (int L = 1; L <= 30; ++L)
      std::ofstream(LevelSets::LevelPath(Set, L))
          << "Level " << L << "\r\ndefback.jpg\r\n0\r\n111111111111111\r\n";
  }
}
