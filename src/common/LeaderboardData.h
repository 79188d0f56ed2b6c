#pragma once

#include <string>

namespace skyhop {

// One player's entry in a ranking: a name and the level reached.
class LeaderboardData {
 public:
  // The player's name; empty until set.
  const std::string& Username() const { return username_; }
  // The level reached; 0 until set.
  int Level() const { return level_; }

  // Replaces the player's name.
  void SetUsername(std::string username);
  // Replaces the level reached.
  void SetLevel(int level);

 private:
  std::string username_;
  int level_ = 0;
};

}  // namespace skyhop
