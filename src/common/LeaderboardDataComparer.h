#pragma once

#include "common/LeaderboardData.h"

namespace skyhop {

// Orders ranking entries highest level first; equal levels are left in no particular order.
class LeaderboardDataComparer {
 public:
  // 1 when dataX ranks below dataY (lower level), -1 when above, 0 when level with it;
  // throws std::invalid_argument when either entry is missing.
  static int Compare(const LeaderboardData* dataX, const LeaderboardData* dataY);

  // True when dataX goes before dataY, for sorting containers of entries.
  bool operator()(const LeaderboardData& dataX, const LeaderboardData& dataY) const;
};

}  // namespace skyhop
