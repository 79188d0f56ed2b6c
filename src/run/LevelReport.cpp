#include "run/LevelReport.h"

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "engine/core/GameObject.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/ItemController.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "run/IngameManager.h"

namespace skyhop {

void LevelReport::OnEnable() {
  placed_ = Subscription<const PlatformController&, bool>(
      IngameManager::PlatformPlaced(GetEngine()),
      [this](const PlatformController& platform, bool isApproach) {
        OnPlatformPlaced(platform, isApproach);
      });
}

void LevelReport::OnDisable() {
  placed_.Reset();
}

void LevelReport::OnPlatformPlaced(const PlatformController& platform, bool isApproach) {
  const glm::vec3 centre = platform.GetTransform().Position();
  // The platform starts its rise below its place; the report gives where it comes to rest.
  const float restingY = isApproach ? centre.y : 0.0F;
  nlohmann::ordered_json line;
  line["x"] = centre.x;
  line["y"] = restingY;
  line["z"] = centre.z;
  line["length"] = platform.HalfSize() * 2.0F;
  line["size"] = std::string(EnumName(platform.GetPlatformSize()));
  line["type"] = std::string(EnumName(platform.GetPlatformType()));
  if (isApproach) {
    approachLine_ = line.dump();
    return;
  }
  nlohmann::ordered_json coins = nlohmann::ordered_json::array();
  nlohmann::ordered_json magnet = nullptr;
  nlohmann::ordered_json shield = nullptr;
  for (const ItemController* item : platform.Owner().GetComponentsInChildren<ItemController>()) {
    const float z = item->GetTransform().Position().z;
    switch (item->GetItemType()) {
      case ItemType::COIN:
        coins.push_back(z);
        break;
      case ItemType::MAGNET:
        magnet = z;
        break;
      case ItemType::SHIELD:
        shield = z;
        break;
    }
  }
  nlohmann::ordered_json obstacles = nlohmann::ordered_json::array();
  for (const ObstacleController* obstacle :
       platform.Owner().GetComponentsInChildren<ObstacleController>()) {
    nlohmann::ordered_json entry;
    entry["kind"] = std::string(EnumName(obstacle->GetObstacleType()));
    entry["z"] = obstacle->GetTransform().Position().z;
    entry["depth"] = obstacle->obstacleSize.z;
    obstacles.push_back(entry);
  }
  nlohmann::ordered_json ordered;
  ordered["index"] = index_++;
  ordered.update(line);
  ordered["coins"] = coins;
  ordered["magnet"] = magnet;
  ordered["shield"] = shield;
  ordered["obstacles"] = obstacles;
  if (output) {
    *output << ordered.dump() << '\n' << std::flush;
  }
}

void LevelReport::WriteSummary(std::int64_t frames) {
  nlohmann::ordered_json summary;
  summary["approach"] = approachLine_.empty() ? nlohmann::ordered_json(nullptr)
                                              : nlohmann::ordered_json::parse(approachLine_);
  nlohmann::ordered_json finish = nullptr;
  if (const IngameManager* run = IngameManager::Instance(GetEngine())) {
    if (const FinishPlatformController* place = run->finishPlatformController.Get()) {
      const glm::vec3 at = place->GetTransform().Position();
      finish = {{"x", at.x}, {"z", at.z}};
    }
    summary["level"] = run->CurrentLevel();
    summary["platforms"] = index_;
  }
  summary["finish"] = finish;
  summary["frames"] = frames;
  if (output) {
    *output << summary.dump() << '\n' << std::flush;
  }
}

}  // namespace skyhop
