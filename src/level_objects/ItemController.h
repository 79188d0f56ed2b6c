#pragma once

#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"

namespace skyhop {

// A collectible lying on a platform slot: a coin, a magnet or a shield. It spins, is collected
// when its render box touches the player, and switches itself off (back to its pool) when
// collected or left behind. While the magnet runs, coins ahead of the player fly to it.
class ItemController final : public Cloneable<ItemController> {
 public:
  // Coins this far ahead of the player, or nearer, start flying to it while the magnet runs.
  static constexpr float kAttractionRange = 30.0F;
  // Units per second of a coin flying to the player.
  static constexpr float kAttractionSpeed = 150.0F;
  // How far behind the living player an item switches itself off.
  static constexpr float kPassByDistance = 10.0F;

  // Degrees per second; each activation draws its spin speed between the two.
  float minRotateSpeed = 150.0F;
  float maxRotateSpeed = 350.0F;
  ItemType itemType = ItemType::COIN;
  // Its world bounds are the pick-up box and where the pick-up effect plays.
  Ref<MeshRenderer> meshRenderer;
  // The layers of the player's collision shape.
  LayerMask playerLayerMask;
  float rotatingSpeed = 0.0F;

  [[nodiscard]] ItemType GetItemType() const { return itemType; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // True when something on the player's layers touches the item's turned render box.
  [[nodiscard]] bool TouchesPlayer() const;
  // A box around every pick-up box the item can have, however it and its render object are
  // turned, from its world position and the scales alone.
  [[nodiscard]] Bounds SpinReach(const MeshRenderer& renderer) const;
  // The sound, coin, effect and power mode of this kind, then back to the pool.
  void Collect();
  // A coin waits for the magnet to reach it, then flies to the player.
  Routine CRMoveToPlayer();

  // |centre| + extents of the render mesh's own box, taken when laid out (an item keeps its
  // mesh): bounds the pick-up box before it is worked out.
  glm::vec3 meshReach_{0.0F};
};

}  // namespace skyhop
