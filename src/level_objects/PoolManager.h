#pragma once

#include <vector>

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level_objects/ItemController.h"
#include "level_objects/ObstacleController.h"

namespace skyhop {

// Hands out the level's items and obstacles: reuses a clone that switched itself off, and clones
// a template only when every clone of the wanted kind is busy. Pools never shrink.
class PoolManager final : public Cloneable<PoolManager> {
 public:
  std::vector<Ref<ItemController>> itemControllerTemplates;
  std::vector<Ref<ObstacleController>> obstacleControllerTemplates;

  [[nodiscard]] static PoolManager* Instance() { return NewestInstance<PoolManager>::Get(); }

  // An inactive item of that kind, or null (with one error line) when no template has it.
  ItemController* GetItemController(ItemType itemType);
  // An inactive obstacle of that kind, or null (with one error line) when no template has it.
  ObstacleController* GetObstacleController(ObstacleType obstacleType);

  [[nodiscard]] const std::vector<Ref<ItemController>>& ListItemController() const {
    return listItemController_;
  }
  [[nodiscard]] const std::vector<Ref<ObstacleController>>& ListObstacleController() const {
    return listObstacleController_;
  }

 protected:
  void OnCreate() override { NewestInstance<PoolManager>::Claim(*this); }
  void OnDestroy() override { NewestInstance<PoolManager>::Release(*this); }

 private:
  std::vector<Ref<ItemController>> listItemController_;
  std::vector<Ref<ObstacleController>> listObstacleController_;
};

}  // namespace skyhop
