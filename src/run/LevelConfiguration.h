#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "common/SharedEnums.h"
#include "engine/core/Color.h"
#include "run/PlatformConfiguration.h"
#include "run/SharedList.h"

namespace skyhop {

// The authored values of a level band, in the order the level data lists them.
struct LevelConfigurationFields {
  int minLevel = 1;
  int maxLevel = 1;
  Color backgroundTopColor{};
  Color backgroundBottomColor{};
  std::string backgroundMusicClip{};  // name of a music track; empty for none
  PlatformType platformType = PlatformType::GREEN;
  int minPlayerMovementSpeed = 15;
  int maxPlayerMovementSpeed = 35;
  int minPlayerJumpingPoints = 25;
  int maxPlayerJumpingPoints = 40;
  int minCoinItemAmount = 1;
  int maxCoinItemAmount = 5;
  float magnetItemFrequency = 0.1F;
  float shieldItemFrequency = 0.1F;
  SharedList<PlatformConfiguration> listPlatformConfiguration =
      MakeSharedList<PlatformConfiguration>();
};

// One band of level numbers and how its levels look and are generated: sky, music, platform
// look, the ranges the run draws from, and the platform groups in the order they are played.
// Read-only once authored.
class LevelConfiguration {
 public:
  // A maxLevel of this value leaves the band open upward: it plays every level from minLevel on,
  // the largest level number included.
  static constexpr int kOpenMaxLevel = std::numeric_limits<std::int32_t>::max();

  // A missing group list reads as an empty one.
  explicit LevelConfiguration(LevelConfigurationFields fields = {});

  // True when this band plays `level`: minLevel <= level < maxLevel, or open upward.
  bool Covers(int level) const;

  // First level number of the band (inclusive).
  int MinLevel() const { return fields_.minLevel; }
  // End of the band (exclusive), or kOpenMaxLevel.
  int MaxLevel() const { return fields_.maxLevel; }
  // Sky colour at the top of the screen.
  const Color& BackgroundTopColor() const { return fields_.backgroundTopColor; }
  // Sky colour at the bottom of the screen.
  const Color& BackgroundBottomColor() const { return fields_.backgroundBottomColor; }
  // Name of the music track of the band's levels; empty for none.
  const std::string& BackgroundMusicClip() const { return fields_.backgroundMusicClip; }
  // Platform look of the whole level.
  skyhop::PlatformType PlatformType() const { return fields_.platformType; }
  // Lower bound (inclusive) of the forward speed, world units per second.
  int MinPlayerMovementSpeed() const { return fields_.minPlayerMovementSpeed; }
  // Upper bound (exclusive) of the forward speed.
  int MaxPlayerMovementSpeed() const { return fields_.maxPlayerMovementSpeed; }
  // Lower bound (inclusive) of the points on a lane-switch arc.
  int MinPlayerJumpingPoints() const { return fields_.minPlayerJumpingPoints; }
  // Upper bound (exclusive) of the points on a lane-switch arc.
  int MaxPlayerJumpingPoints() const { return fields_.maxPlayerJumpingPoints; }
  // Lower bound (inclusive) of the coins on one platform.
  int MinCoinItemAmount() const { return fields_.minCoinItemAmount; }
  // Upper bound (exclusive) of the coins on one platform.
  int MaxCoinItemAmount() const { return fields_.maxCoinItemAmount; }
  // Chance that a platform carries a magnet.
  float MagnetItemFrequency() const { return fields_.magnetItemFrequency; }
  // Chance that a platform carries a shield.
  float ShieldItemFrequency() const { return fields_.shieldItemFrequency; }
  // The platform groups, in the order they are played.
  const SharedList<PlatformConfiguration>& ListPlatformConfiguration() const {
    return fields_.listPlatformConfiguration;
  }

 private:
  LevelConfigurationFields fields_;
};

}  // namespace skyhop
