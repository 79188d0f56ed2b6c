#include "level_objects/PlatformController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/runtime/Engine.h"
#include "level_objects/PoolManager.h"
#include "level_objects/RiseMotion.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlatformParamsConfiguration.h"

namespace skyhop {

float PlatformController::HalfSize() const {
  const MeshRenderer* renderer = meshRenderer.Get();
  return renderer != nullptr ? renderer->WorldBounds().Size().z * 0.5F : 0.0F;
}

int PlatformController::DrawFreeSlot(std::vector<bool>& used) const {
  if (std::find(used.begin(), used.end(), false) == used.end()) {
    return -1;  // more items than slots: the rest stay off this platform
  }
  Random& random = GetEngine().Rng();
  for (;;) {
    const int slot = random.Range(0, static_cast<int>(used.size()));
    if (!used[static_cast<std::size_t>(slot)]) {
      used[static_cast<std::size_t>(slot)] = true;
      return slot;
    }
  }
}

int PlatformController::GetObstacleAmount(
    const std::vector<ObstacleAmountConfiguration>& table) const {
  float total = 0.0F;
  for (const ObstacleAmountConfiguration& row : table) {
    total += row.Frequency();
  }
  float roll = GetEngine().Rng().Range(0.0F, std::max(total, 1.0F));
  for (const ObstacleAmountConfiguration& row : table) {
    if (roll < row.Frequency()) {
      return row.ObstacleAmount();
    }
    roll -= row.Frequency();
  }
  return 0;
}

void PlatformController::OnSetup(const PlatformParamsConfiguration& platformParams) {
  Engine& engine = GetEngine();
  Random& random = engine.Rng();
  PoolManager* pools = PoolManager::Instance(GetEngine());
  Transform& transform = GetTransform();
  const glm::vec3 centre = transform.Position();

  // Slots run centre, +1, -1, +2, -2, ... along the run.
  std::vector<glm::vec3> slots{centre};
  for (int i = 1; i <= ItemPosAmount(platformSize); ++i) {
    slots.push_back(centre + glm::vec3(0.0F, 0.0F, kSlotSpacing * static_cast<float>(i)));
    slots.push_back(centre - glm::vec3(0.0F, 0.0F, kSlotSpacing * static_cast<float>(i)));
  }
  std::vector<bool> used(slots.size(), false);
  auto placeItem = [&](ItemType type) {
    const int slot = DrawFreeSlot(used);
    if (slot < 0 || pools == nullptr) {
      return;
    }
    if (ItemController* item = pools->GetItemController(type)) {
      item->GetTransform().SetPosition(slots[static_cast<std::size_t>(slot)]);
      item->GetTransform().SetParent(&transform, true);
      item->Owner().SetActive(true);
    }
  };
  for (int i = 0; i < platformParams.CoinItemAmount(); ++i) {
    placeItem(ItemType::COIN);
  }
  if (random.Value() <= platformParams.MagnetItemFrequency()) {
    placeItem(ItemType::MAGNET);
  }
  if (random.Value() <= platformParams.ShieldItemFrequency()) {
    placeItem(ItemType::SHIELD);
  }

  static const std::vector<ObstacleAmountConfiguration> kNoTable;
  static const std::vector<ObstacleType> kNoKinds;
  const auto& table = platformParams.ListObstacleAmountConfig() != nullptr
                          ? *platformParams.ListObstacleAmountConfig()
                          : kNoTable;
  const auto& kinds =
      platformParams.ListObstacleType() != nullptr ? *platformParams.ListObstacleType() : kNoKinds;
  const int obstacles = GetObstacleAmount(table);
  // An empty kind list cannot name an obstacle: the platform stays clear.
  if (obstacles >= 1 && !platformParams.IsLastPlatform() && !kinds.empty() && pools != nullptr) {
    glm::vec3 direction(0.0F);
    for (int i = 0; i < obstacles; ++i) {
      const ObstacleType kind =
          kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size())))];
      ObstacleController* obstacle = pools->GetObstacleController(kind);
      if (i == 0) {
        direction = random.Value() <= kNearEndThreshold ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
      }
      if (obstacle == nullptr) {
        continue;
      }
      obstacle->GetTransform().SetPosition(centre +
                                           direction * (HalfSize() - obstacle->HalfZSize()));
      obstacle->GetTransform().SetParent(&transform, true);
      obstacle->Owner().SetActive(true);
    }
  }
  (void)StartRoutine(CRMoveUp());
}

Routine PlatformController::CRMoveUp() {
  // Once in place, what lies on the platform goes its own way: it stays put when the platform
  // is switched off and recycled.
  return RiseIntoPlace(*this, kRiseDepth, kRiseSeconds, [this] {
    for (ItemController* item : Owner().GetComponentsInChildren<ItemController>()) {
      item->GetTransform().SetParent(nullptr, true);
    }
    for (ObstacleController* obstacle : Owner().GetComponentsInChildren<ObstacleController>()) {
      obstacle->GetTransform().SetParent(nullptr, true);
    }
  });
}

void PlatformController::Update() {
  const PlayerController* player = PlayerController::Instance(GetEngine());
  if (player == nullptr || !player->IsLiving() || player->IsRevivePoint(Owner())) {
    return;
  }
  const glm::vec3 away = player->GetTransform().Position() - GetTransform().Position();
  if (glm::dot(away, GetTransform().Forward()) > 0.0F && glm::length(away) > kLeaveBehindDistance) {
    Owner().SetActive(false);
    if (IngameManager* run = IngameManager::Instance(GetEngine())) {
      run->CreateNextPlatform();
    }
  }
}

}  // namespace skyhop
