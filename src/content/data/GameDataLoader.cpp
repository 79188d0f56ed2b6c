#include "content/data/GameDataLoader.h"

#include <algorithm>
#include <utility>

#include "common/EnumNames.h"
#include "content/data/CharacterDataLoader.h"
#include "content/data/DailyRewardDataLoader.h"
#include "content/data/JsonFieldReader.h"
#include "content/data/LevelCoverage.h"
#include "content/data/LevelDataLoader.h"
#include "content/data/MusicDataLoader.h"
#include "content/data/ObstacleDataLoader.h"
#include "content/data/PlatformDataLoader.h"
#include "content/data/SoundDataLoader.h"

namespace skyhop {

namespace {

// Room an item needs between its slot and an obstacle at the platform's end.
constexpr float kItemClearance = 0.5F;

// The most coins one platform of the band can be given.
int MostCoins(const LevelConfiguration& band) {
  return std::max(band.MinCoinItemAmount(), band.MaxCoinItemAmount() - 1);
}

void FindCoinProblems(const GameData& data, std::string_view levelsFile,
                      std::vector<std::string>& problems) {
  for (std::size_t i = 0; i < data.levels.size(); ++i) {
    const LevelConfiguration& band = data.levels[i];
    const int extras =
        (band.MagnetItemFrequency() > 0.0F ? 1 : 0) + (band.ShieldItemFrequency() > 0.0F ? 1 : 0);
    const int items = MostCoins(band) + extras;
    // The group whose smallest platform has the fewest slots decides.
    int fewestSlots = 0;
    std::size_t group = 0;
    PlatformSize size = PlatformSize::SMALL;
    const auto& groups = *band.ListPlatformConfiguration();
    for (std::size_t j = 0; j < groups.size(); ++j) {
      for (const PlatformSize candidate : *groups[j].ListPlatformSize()) {
        const int slots = data.platformSizes.ItemSlotCount(candidate);
        if (fewestSlots == 0 || slots < fewestSlots) {
          fewestSlots = slots;
          group = j;
          size = candidate;
        }
      }
    }
    if (fewestSlots == 0 || items <= fewestSlots) {
      continue;
    }
    const BandRange range{i, band.MinLevel(), band.MaxLevel()};
    const int highestMax = fewestSlots - extras + 1;
    const std::string fix = band.MinCoinItemAmount() >= highestMax
                                ? "lower minCoinItemAmount and maxCoinItemAmount"
                                : "make maxCoinItemAmount at most " + std::to_string(highestMax);
    problems.push_back(std::string(levelsFile) + ": " + DescribeBand(range) +
                       ": maxCoinItemAmount " + std::to_string(band.MaxCoinItemAmount()) +
                       " can ask for " + std::to_string(items) + " items (coins, magnet and " +
                       "shield) on a " + std::string(EnumName(size)) +
                       " platform of listPlatformConfiguration[" + std::to_string(group) +
                       "], which has " + std::to_string(fewestSlots) + " item slots; " + fix);
  }
}

void FindSlotProblems(const GameData& data, std::string_view platformsFile,
                      std::vector<std::string>& problems) {
  ObstacleType deepest = ObstacleType::SPIKE_OBSTACLE;
  for (const ObstacleType kind : AllEnumValues<ObstacleType>()) {
    if (data.obstacleSizes.Depth(kind) > data.obstacleSizes.Depth(deepest)) {
      deepest = kind;
    }
  }
  const float depth = data.obstacleSizes.Depth(deepest);
  for (const PlatformSize size : AllEnumValues<PlatformSize>()) {
    const auto outerSlot = static_cast<float>(data.platformSizes.ItemSlotsPerSide(size));
    const float shortest = 2.0F * (outerSlot + kItemClearance + depth);
    if (data.platformSizes.Length(size) < shortest) {
      problems.push_back(
          std::string(platformsFile) + ": sizes." + std::string(EnumName(size)) + ".length " +
          FormatDataNumber(data.platformSizes.Length(size)) + " puts the outer item slots under " +
          std::string(EnumName(deepest)) + " (depth " + FormatDataNumber(depth) +
          ") at the platform's end; make it at " + "least " + FormatDataNumber(shortest));
    }
  }
}

// Every band must name a track the music file has (or none at all).
void FindMusicProblems(const GameData& data, std::string_view levelsFile,
                       std::vector<std::string>& problems) {
  std::string known;
  for (const MusicRecipe& track : data.music) {
    known += (known.empty() ? "\"" : ", \"") + track.name + "\"";
  }
  for (std::size_t i = 0; i < data.levels.size(); ++i) {
    const std::string& name = data.levels[i].BackgroundMusicClip();
    const bool found =
        std::any_of(data.music.begin(), data.music.end(),
                    [&name](const MusicRecipe& track) { return track.name == name; });
    if (name.empty() || found) {
      continue;
    }
    const BandRange range{i, data.levels[i].MinLevel(), data.levels[i].MaxLevel()};
    problems.push_back(std::string(levelsFile) + ": " + DescribeBand(range) +
                       ": backgroundMusicClip \"" + name + "\" is not a track of " +
                       std::string(GameData::kMusicFile) + "; use one of " +
                       (known.empty() ? std::string("its tracks") : known));
  }
}

}  // namespace

std::vector<std::string> FindFitProblems(const GameData& data, std::string_view levelsFile,
                                         std::string_view platformsFile) {
  std::vector<std::string> problems;
  FindCoinProblems(data, levelsFile, problems);
  FindSlotProblems(data, platformsFile, problems);
  FindMusicProblems(data, levelsFile, problems);
  return problems;
}

LoadResult<GameData> LoadGameData(const std::filesystem::path& folder) {
  LoadResult<GameData> result;
  const std::filesystem::path levelsFile = folder / GameData::kLevelsFile;
  const std::filesystem::path platformsFile = folder / GameData::kPlatformsFile;
  auto levels = LoadLevelData(levelsFile);
  auto platforms = LoadPlatformData(platformsFile);
  auto obstacles = LoadObstacleData(folder / GameData::kObstaclesFile);
  auto sounds = LoadSoundData(folder / GameData::kSoundsFile);
  auto music = LoadMusicData(folder / GameData::kMusicFile);
  auto characters = LoadCharacterData(folder / GameData::kCharactersFile);
  auto dailyRewards = LoadDailyRewardData(folder / GameData::kDailyRewardsFile);
  for (auto* problems :
       {&levels.problems, &platforms.problems, &obstacles.problems, &sounds.problems,
        &music.problems, &characters.problems, &dailyRewards.problems}) {
    result.problems.insert(result.problems.end(), problems->begin(), problems->end());
  }
  if (!result.problems.empty()) {
    return result;
  }
  GameData data{
      std::move(*levels.value),      *platforms.value,        *obstacles.value,
      std::move(*sounds.value),      std::move(*music.value), std::move(*characters.value),
      std::move(*dailyRewards.value)};
  result.problems = FindFitProblems(data, levelsFile.string(), platformsFile.string());
  if (result.problems.empty()) {
    result.value = std::move(data);
  }
  return result;
}

}  // namespace skyhop
