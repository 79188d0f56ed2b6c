#include "content/data/TemplateCheck.h"

#include <set>
#include <utility>

#include "common/EnumNames.h"
#include "content/data/GameData.h"
#include "level_objects/PoolManager.h"

namespace skyhop {

namespace {
const char* const kWhere = "the Ingame scene has no ";
}  // namespace

std::vector<std::string> MissingTemplates(const PoolManager& pools, const GameData& data) {
  std::vector<std::pair<PlatformType, PlatformSize>> platforms;
  std::set<ObstacleType> obstacles;
  std::set<ItemType> items{ItemType::COIN};
  for (const LevelConfiguration& band : data.levels) {
    // The start platform is HUGE and the one before the finish NORMAL, whatever the groups say.
    platforms.emplace_back(band.PlatformType(), PlatformSize::HUGE);
    platforms.emplace_back(band.PlatformType(), PlatformSize::NORMAL);
    if (band.MagnetItemFrequency() > 0.0F) {
      items.insert(ItemType::MAGNET);
    }
    if (band.ShieldItemFrequency() > 0.0F) {
      items.insert(ItemType::SHIELD);
    }
    for (const PlatformConfiguration& group : *band.ListPlatformConfiguration()) {
      for (const PlatformSize size : *group.ListPlatformSize()) {
        platforms.emplace_back(band.PlatformType(), size);
      }
      obstacles.insert(group.ListObstacleType()->begin(), group.ListObstacleType()->end());
    }
  }
  std::vector<std::string> problems;
  std::set<std::pair<PlatformType, PlatformSize>> reported;
  for (const auto& missing : pools.MissingPlatformTemplates(platforms)) {
    if (reported.insert(missing).second) {
      problems.push_back(std::string(kWhere) + "platform template of look " +
                         std::string(EnumName(missing.first)) + " and size " +
                         std::string(EnumName(missing.second)) + ", which the level data uses");
    }
  }
  for (const ObstacleType kind : obstacles) {
    if (!pools.HasObstacleTemplate(kind)) {
      problems.push_back(std::string(kWhere) + "obstacle template of kind " +
                         std::string(EnumName(kind)) + ", which the level data uses");
    }
  }
  for (const ItemType type : items) {
    if (!pools.HasItemTemplate(type)) {
      problems.push_back(std::string(kWhere) + "item template of kind " +
                         std::string(EnumName(type)) + ", which the level data uses");
    }
  }
  return problems;
}

}  // namespace skyhop
