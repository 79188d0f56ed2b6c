#include "common/LeaderboardDataComparer.h"

#include <stdexcept>

namespace skyhop {

int LeaderboardDataComparer::Compare(const LeaderboardData* dataX, const LeaderboardData* dataY) {
  if (dataX == nullptr || dataY == nullptr) {
    throw std::invalid_argument("cannot rank a missing leaderboard entry");
  }
  if (dataX->Level() < dataY->Level()) {
    return 1;
  }
  if (dataX->Level() > dataY->Level()) {
    return -1;
  }
  return 0;
}

bool LeaderboardDataComparer::operator()(const LeaderboardData& dataX,
                                         const LeaderboardData& dataY) const {
  return Compare(&dataX, &dataY) < 0;
}

}  // namespace skyhop
