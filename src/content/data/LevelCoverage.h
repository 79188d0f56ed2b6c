#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop {

// Where one band of a levels file sits in it and which levels it plays: minLevel up to but not
// including maxLevel, or on forever when maxLevel is LevelConfiguration::kOpenMaxLevel.
struct BandRange {
  std::size_t index = 0;
  int minLevel = 1;
  int maxLevel = 1;
};

// "bands[3] (levels 10 to 14)", "bands[0] (level 1)", "bands[12] (levels 120 and up)".
std::string DescribeBand(const BandRange& band);

// One problem line per stretch of level numbers from 1 up that no band plays, and per stretch
// that two bands both claim. The bands must each have minLevel below maxLevel.
std::vector<std::string> FindCoverageProblems(std::span<const BandRange> bands,
                                              std::string_view fileName);

}  // namespace skyhop
