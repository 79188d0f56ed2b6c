#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "common/LeaderboardDataComparer.h"

namespace skyhop {
namespace {

LeaderboardData Entry(int level) {
  LeaderboardData data;
  data.SetLevel(level);
  return data;
}

TEST(LeaderboardDataTest, StartsEmptyAtLevelZero) {
  const LeaderboardData data;
  EXPECT_EQ(data.Username(), "");
  EXPECT_EQ(data.Level(), 0);
}

TEST(LeaderboardDataTest, KeepsWhatIsSet) {
  LeaderboardData data;
  data.SetUsername("mira");
  data.SetLevel(12);
  EXPECT_EQ(data.Username(), "mira");
  EXPECT_EQ(data.Level(), 12);
}

struct CompareCase {
  int levelX;
  int levelY;
  int expected;
};

void PrintTo(const CompareCase& c, std::ostream* os) {
  *os << c.levelX << " vs " << c.levelY;
}

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, RanksTheHigherLevelFirst) {
  const LeaderboardData x = Entry(GetParam().levelX);
  const LeaderboardData y = Entry(GetParam().levelY);
  EXPECT_EQ(LeaderboardDataComparer::Compare(&x, &y), GetParam().expected)
      << GetParam().levelX << " vs " << GetParam().levelY;
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareTest,
                         testing::Values(CompareCase{3, 9, 1}, CompareCase{9, 3, -1},
                                         CompareCase{4, 4, 0}, CompareCase{-2, 0, 1}));

TEST(LeaderboardDataComparerTest, RejectsAMissingEntry) {
  const LeaderboardData entry = Entry(1);
  EXPECT_THROW(LeaderboardDataComparer::Compare(nullptr, &entry), std::invalid_argument);
  EXPECT_THROW(LeaderboardDataComparer::Compare(&entry, nullptr), std::invalid_argument);
}

TEST(LeaderboardDataComparerTest, SortsHighestLevelFirst) {
  std::vector<LeaderboardData> entries = {Entry(3), Entry(9), Entry(5)};
  std::sort(entries.begin(), entries.end(), LeaderboardDataComparer{});
  std::vector<int> levels;
  for (const LeaderboardData& entry : entries) {
    levels.push_back(entry.Level());
  }
  EXPECT_EQ(levels, (std::vector<int>{9, 5, 3}));
}

}  // namespace
}  // namespace skyhop
