#include "autopilot/SoakSample.h"

#include <cstddef>

#include "effects/EffectManager.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/runtime/Engine.h"
#include "level_objects/PoolManager.h"

namespace skyhop {

nlohmann::ordered_json SoakSample(Engine& engine, int level) {
  nlohmann::ordered_json pools = nlohmann::ordered_json::object();
  if (const PoolManager* objects = PoolManager::Instance(engine)) {
    pools["platforms"] = objects->ListPlatformController().size();
    pools["items"] = objects->ListItemController().size();
    pools["obstacles"] = objects->ListObstacleController().size();
  }
  if (const EffectManager* effects = EffectManager::Instance(engine)) {
    pools["coin_bursts"] = effects->ListCollectCoinItemEffect().size();
    pools["magnet_bursts"] = effects->ListCollectMagnetItemEffect().size();
    pools["shield_bursts"] = effects->ListCollectShieldItemEffect().size();
    pools["explosions"] = effects->ListPlayerExplodeEffect().size();
    pools["landing_marks"] = effects->ListSquareController().size();
  }
  std::size_t pooled = 0;
  for (const auto& size : pools) {
    pooled += size.get<std::size_t>();
  }
  return {{"level", level},
          {"rss_kb", ResidentKilobytes().value_or(0)},
          {"components", engine.Objects().ComponentCount()},
          {"kept_components", engine.Objects().KeptComponentCount()},
          {"pooled", pooled},
          {"pools", pools}};
}

}  // namespace skyhop
