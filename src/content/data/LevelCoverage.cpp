#include "content/data/LevelCoverage.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "run/LevelConfiguration.h"

namespace skyhop {

namespace {

// One past the last level a band plays; the open band reaches past the largest level number.
std::int64_t EndOf(const BandRange& band) {
  return band.maxLevel == LevelConfiguration::kOpenMaxLevel
             ? std::int64_t{LevelConfiguration::kOpenMaxLevel} + 1
             : std::int64_t{band.maxLevel};
}

std::string DescribeLevels(std::int64_t first, std::int64_t end) {
  if (end > LevelConfiguration::kOpenMaxLevel) {
    return "levels " + std::to_string(first) + " and up";
  }
  if (end == first + 1) {
    return "level " + std::to_string(first);
  }
  return "levels " + std::to_string(first) + " to " + std::to_string(end - 1);
}

// "levels 5 to 9 are", "level 5 is".
std::string LevelsAre(std::int64_t first, std::int64_t end) {
  return DescribeLevels(first, end) + (end == first + 1 ? " is" : " are");
}

std::string Bands(std::size_t index) {
  return "bands[" + std::to_string(index) + "]";
}

// The fix that makes `band` start where `before` ends.
std::string MeetTheBandBefore(const BandRange& band, const BandRange& before) {
  return "make " + Bands(band.index) + ".minLevel equal " + Bands(before.index) + ".maxLevel (" +
         std::to_string(before.maxLevel) + ")";
}

}  // namespace

std::string DescribeBand(const BandRange& band) {
  return Bands(band.index) + " (" + DescribeLevels(band.minLevel, EndOf(band)) + ")";
}

std::vector<std::string> FindCoverageProblems(std::span<const BandRange> bands,
                                              std::string_view fileName) {
  const std::string file(fileName);
  std::vector<std::string> problems;
  if (bands.empty()) {
    problems.push_back(file + ": bands is empty; add at least one band, the last with maxLevel " +
                       "\"max\"");
    return problems;
  }
  std::vector<BandRange> sorted(bands.begin(), bands.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BandRange& a, const BandRange& b) { return a.minLevel < b.minLevel; });

  std::int64_t coveredUntil = 1;              // every level below this is played by some band
  std::optional<BandRange> reachingFurthest;  // the band that set coveredUntil
  for (const BandRange& band : sorted) {
    const std::int64_t end = EndOf(band);
    if (band.minLevel > coveredUntil) {
      const std::string fix = reachingFurthest ? MeetTheBandBefore(band, *reachingFurthest)
                                               : "make " + Bands(band.index) + ".minLevel 1";
      problems.push_back(file + ": " + LevelsAre(coveredUntil, band.minLevel) +
                         " in no band, before " + DescribeBand(band) + "; " + fix);
    } else if (reachingFurthest && band.minLevel < coveredUntil) {
      const std::int64_t overlapEnd = std::min(end, coveredUntil);
      problems.push_back(file + ": " + LevelsAre(band.minLevel, overlapEnd) + " in both " +
                         DescribeBand(*reachingFurthest) + " and " + DescribeBand(band) + "; " +
                         MeetTheBandBefore(band, *reachingFurthest));
    }
    if (end > coveredUntil) {
      coveredUntil = end;
      reachingFurthest = band;
    }
  }
  if (!reachingFurthest) {
    problems.push_back(file + ": no band plays level 1 or above; add a band from minLevel 1");
  } else if (coveredUntil <= LevelConfiguration::kOpenMaxLevel) {
    problems.push_back(
        file + ": " + LevelsAre(coveredUntil, std::int64_t{LevelConfiguration::kOpenMaxLevel} + 1) +
        " in no band; set " + Bands(reachingFurthest->index) +
        ".maxLevel to \"max\" so the last band plays on for good");
  }
  return problems;
}

}  // namespace skyhop
