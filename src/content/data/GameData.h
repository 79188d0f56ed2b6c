#pragma once

#include <string_view>
#include <vector>

#include "content/art/CharacterDescription.h"
#include "content/data/ObstacleSizeTable.h"
#include "content/data/PlatformSizeTable.h"
#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "run/DailyRewardConfiguration.h"
#include "run/LevelConfiguration.h"

namespace skyhop {

// Every authored table the game plays from, as read from the data folder.
struct GameData {
  // The names of the files inside the data folder.
  static constexpr std::string_view kLevelsFile = "levels.json";
  static constexpr std::string_view kPlatformsFile = "platforms.json";
  static constexpr std::string_view kObstaclesFile = "obstacles.json";
  static constexpr std::string_view kSoundsFile = "sounds.json";
  static constexpr std::string_view kMusicFile = "music.json";
  static constexpr std::string_view kCharactersFile = "characters.json";
  static constexpr std::string_view kDailyRewardsFile = "daily_rewards.json";

  std::vector<LevelConfiguration> levels;  // the level bands, in search order
  PlatformSizeTable platformSizes;
  ObstacleSizeTable obstacleSizes;
  std::vector<SoundRecipe> sounds;                     // the effects, in the order of kEffectSlots
  std::vector<MusicRecipe> music;                      // one loop per track name
  std::vector<CharacterDescription> characters;        // the roster, in carousel order
  std::vector<DailyRewardConfiguration> dailyRewards;  // the streak's days, in day order
};

}  // namespace skyhop
