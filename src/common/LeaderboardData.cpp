#include "common/LeaderboardData.h"

#include <utility>

namespace skyhop {

void LeaderboardData::SetUsername(std::string username) {
  username_ = std::move(username);
}

void LeaderboardData::SetLevel(int level) {
  level_ = level;
}

}  // namespace skyhop
