#pragma once

#include <utility>
#include <vector>

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level_objects/ItemController.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "run/PlatformTemplateConfiguration.h"

namespace skyhop {

// Hands out the level's platforms, items and obstacles: reuses a clone that switched itself off,
// and clones a template only when every clone of the wanted kind is busy. Pools never shrink.
class PoolManager final : public Cloneable<PoolManager> {
 public:
  std::vector<Ref<ItemController>> itemControllerTemplates;
  std::vector<Ref<ObstacleController>> obstacleControllerTemplates;
  std::vector<PlatformTemplateConfiguration> platformTemplateConfigurations;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static PoolManager* Instance(Engine& engine) {
    return NewestInstance<PoolManager>::Get(engine);
  }

  // An inactive item of that kind, or null (with one error line) when no template has it.
  ItemController* GetItemController(ItemType itemType);
  // An inactive obstacle of that kind, or null (with one error line) when no template has it.
  ObstacleController* GetObstacleController(ObstacleType obstacleType);
  // A platform of that look and size: a reused one is inactive, a fresh clone as active as its
  // template; null (with one error line) when no template has it.
  PlatformController* GetPlatformController(PlatformType platformType, PlatformSize platformSize);
  // The HUGE template itself of that look (the first look's when the look has none); the finish
  // copies its mesh and material. Never placed in the scene.
  [[nodiscard]] const PlatformController* GetHugePlatformController(
      PlatformType platformType) const;
  // Every look and size in `wanted` that no template provides, for a check at scene load.
  [[nodiscard]] std::vector<std::pair<PlatformType, PlatformSize>> MissingPlatformTemplates(
      const std::vector<std::pair<PlatformType, PlatformSize>>& wanted) const;
  [[nodiscard]] bool HasItemTemplate(ItemType itemType) const;
  [[nodiscard]] bool HasObstacleTemplate(ObstacleType obstacleType) const;

  [[nodiscard]] const std::vector<Ref<ItemController>>& ListItemController() const {
    return listItemController_;
  }
  [[nodiscard]] const std::vector<Ref<ObstacleController>>& ListObstacleController() const {
    return listObstacleController_;
  }
  [[nodiscard]] const std::vector<Ref<PlatformController>>& ListPlatformController() const {
    return listPlatformController_;
  }

 protected:
  void OnCreate() override { NewestInstance<PoolManager>::Claim(*this); }
  void OnDestroy() override { NewestInstance<PoolManager>::Release(*this); }

 private:
  std::vector<Ref<ItemController>> listItemController_;
  std::vector<Ref<ObstacleController>> listObstacleController_;
  std::vector<Ref<PlatformController>> listPlatformController_;
};

}  // namespace skyhop
