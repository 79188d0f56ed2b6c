#include "level_objects/ItemController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "effects/EffectManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {

namespace {
// Nearer than this the direction to the player is meaningless: the coin stays put.
constexpr float kSamePlace = 0.00001F;

// A box around everything the pick-up box can hold, from the render object's matrix and its
// mesh's reach (|centre| + extents): the render box lies within the origin +- r, so the turned
// pick-up box, as wide as the render box, lies within twice |r|. Grown by far more than float
// rounding, so a player box it misses cannot touch the pick-up box.
Bounds ReachOf(const glm::mat4& toWorld, const glm::vec3& meshReach) {
  glm::vec3 reach(0.0F);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      reach[row] += std::abs(toWorld[column][row]) * meshReach[column];
    }
  }
  const glm::vec3 origin(toWorld[3]);
  const float size = std::max({std::abs(origin.x), std::abs(origin.y), std::abs(origin.z)});
  const float radius = 2.0F * glm::length(reach) * 1.001F + 1e-2F + size * 1e-3F;
  return {origin - glm::vec3(radius), origin + glm::vec3(radius)};
}

// The most any direction is stretched from the object's own space to the world: each level's
// rotation keeps lengths, so its scale's largest factor bounds it, whatever the turns.
float LargestStretch(const Transform& transform) {
  float stretch = 1.0F;
  for (const Transform* level = &transform; level != nullptr; level = level->Parent()) {
    const glm::vec3 scale = glm::abs(level->LocalScale());
    stretch *= std::max({scale.x, scale.y, scale.z});
  }
  return stretch;
}

bool Overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}
}  // namespace

void ItemController::OnEnable() {
  meshReach_ = glm::vec3(0.0F);
  if (const MeshRenderer* renderer = meshRenderer.Get()) {
    if (const std::shared_ptr<const Mesh> mesh = renderer->GetSharedMesh()) {
      const Bounds bounds = mesh->ComputeBounds();
      meshReach_ = glm::abs(bounds.Center()) + bounds.Extents();
    }
  }
  rotatingSpeed = GetEngine().CosmeticRng().Range(minRotateSpeed, maxRotateSpeed);
  if (itemType == ItemType::COIN) {
    (void)StartRoutine(CRMoveToPlayer());
  }
}

void ItemController::Update() {
  Transform& transform = GetTransform();
  // Turning about the world's up axis keeps the spin upright even if the item or its parent is
  // tilted.
  transform.Rotate({0.0F, rotatingSpeed * GetEngine().Clock().DeltaTime(), 0.0F}, Space::World);

  // Collected whatever the player's state: a dead or finished player still sweeps items up.
  if (TouchesPlayer()) {
    Collect();
    // Collect has already switched the item off, so the passed-by check must not follow.
    return;
  }

  const PlayerController* player = PlayerController::Instance(GetEngine());
  // With the player at z 50, an item at z 39 is retired (50 > 49) and one at z 41 stays. While the
  // player is not living, nothing is retired this way.
  if (player != nullptr && player->IsLiving() &&
      player->GetTransform().Position().z > transform.Position().z + kPassByDistance) {
    Owner().SetActive(false);
  }
}

bool ItemController::TouchesPlayer() const {
  const MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    return false;
  }
  PhysicsWorld& physics = GetEngine().Physics();
  // Nearly every frame of every item the player is far off: that much is plain from the
  // player's box alone, before the render box and the physics query.
  const std::optional<Bounds> player = physics.BoundsOf(playerLayerMask);
  if (!player || !Overlaps(SpinReach(*renderer), *player) ||
      !Overlaps(ReachOf(renderer->GetTransform().LocalToWorld(), meshReach_), *player)) {
    return false;
  }
  const Bounds bounds = renderer->WorldBounds();
  return !physics
              .OverlapBox(bounds.Center(), bounds.Extents(), GetTransform().Rotation(),
                          playerLayerMask)
              .empty();
}

Bounds ItemController::SpinReach(const MeshRenderer& renderer) const {
  const Transform& item = GetTransform();
  const Transform& art = renderer.GetTransform();
  if (&art != &item && art.Parent() != &item) {
    const float all = std::numeric_limits<float>::infinity();
    return {glm::vec3(-all), glm::vec3(all)};  // no shortcut for a deeper renderer
  }
  // The render object's origin lies within its local offset of the item's, stretched; the
  // pick-up box within twice the stretched mesh reach of that origin (see ReachOf). Scales
  // alone bound it, so the item's matrix, stale after every turn, is not needed.
  const float stretch = LargestStretch(item);
  float offset = 0.0F;
  float meshReach = meshReach_.x + meshReach_.y + meshReach_.z;
  if (&art != &item) {
    offset = glm::length(art.LocalPosition());
    const glm::vec3 scale = glm::abs(art.LocalScale());
    meshReach = glm::dot(meshReach_, scale);
  }
  const glm::vec3 origin = item.Position();
  const float size = std::max({std::abs(origin.x), std::abs(origin.y), std::abs(origin.z)});
  const float radius = stretch * (offset + 2.0F * meshReach) * 1.01F + 2e-2F + size * 1e-3F;
  return {origin - glm::vec3(radius), origin + glm::vec3(radius)};
}

void ItemController::Collect() {
  // No null check is needed here: Update calls this only after TouchesPlayer has found a renderer.
  const glm::vec3 position = meshRenderer->WorldBounds().Center();
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  EffectManager* effects = EffectManager::Instance(GetEngine());
  PlayerController* player = PlayerController::Instance(GetEngine());
  // The managers are looked up separately and each may be null; a missing one drops its own part
  // of the reward, and the item is still used up.
  switch (itemType) {
    case ItemType::COIN:
      if (services != nullptr) {
        SoundManager& sound = services->GetSoundManager();
        sound.PlaySound(sound.CollectCoinItem());
        services->GetCoinManager().AddCollectedCoins(1);
      }
      if (effects != nullptr) {
        effects->PlayCollectCoinItemEffect(position);
      }
      break;
    case ItemType::MAGNET:
      if (services != nullptr) {
        SoundManager& sound = services->GetSoundManager();
        sound.PlaySound(sound.EnableMagnetMode());
        services->GetCoinManager().AddCollectedCoins(1);
      }
      if (effects != nullptr) {
        effects->PlayCollectMagnetItemEffect(position);
      }
      if (player != nullptr) {
        player->ActiveMagnetMode();
      }
      break;
    case ItemType::SHIELD:
      if (services != nullptr) {
        SoundManager& sound = services->GetSoundManager();
        sound.PlaySound(sound.EnableShieldMode());
      }
      if (effects != nullptr) {
        effects->PlayCollectShieldItemEffect(position);
      }
      if (player != nullptr) {
        player->ActiveShieldMode();
      }
      break;
  }
  // Detached before it is switched off, so an item collected while its platform is still rising
  // does not remain that platform's child.
  GetTransform().SetParent(nullptr, true);
  Owner().SetActive(false);
}

Routine ItemController::CRMoveToPlayer() {
  co_await NextFrame();
  Transform& transform = GetTransform();
  for (;;) {
    const PlayerController* player = PlayerController::Instance(GetEngine());
    if (player != nullptr && player->IsActiveMagnetMode()) {
      // With the player at z 100, a coin at z 125 is 25 ahead and takes off, and one at z 131
      // waits until the player is nearer. A coin level with the player or behind it is not drawn
      // in.
      const float ahead = transform.Position().z - player->GetTransform().Position().z;
      if (ahead > 0.0F && ahead <= kAttractionRange) {
        break;
      }
    }
    co_await NextFrame();
  }
  // Once flying, the coin no longer looks at the magnet or the range: it stops only when
  // collected or when the run stops playing, in mid-air.
  for (;;) {
    const IngameManager* run = IngameManager::Instance(GetEngine());
    const PlayerController* player = PlayerController::Instance(GetEngine());
    // Looked up and checked again each frame, since the run can end while the coin is in flight.
    if (run == nullptr || run->GetIngameState() != IngameState::Ingame_Playing ||
        player == nullptr) {
      co_return;
    }
    const glm::vec3 toPlayer = player->GetTransform().Position() - transform.Position();
    const float distance = glm::length(toPlayer);
    // Dividing by a distance of zero would put NaN into the position, and the coin could not
    // recover from it.
    const glm::vec3 direction = distance < kSamePlace ? glm::vec3(0.0F) : toPlayer / distance;
    // At 60 frames per second this is 150 / 60 = 2.5 units a frame. The direction is worked out
    // anew each time, so the coin follows a moving player and turns back if it overshoots.
    transform.SetPosition(transform.Position() +
                          direction * kAttractionSpeed * GetEngine().Clock().DeltaTime());
    co_await NextFrame();
  }
}

}  // namespace skyhop
