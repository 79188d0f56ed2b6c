#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/Material.h"
#include "services/CharacterBody.h"

namespace skyhop {

class MeshFilter;
class MeshRenderer;

// One playable character: its name (also its unlocked flag's key in the save store), its price,
// its body and the tints the carousel shows it in while locked or unlocked.
class CharacterInforController final : public Cloneable<CharacterInforController> {
 public:
  std::string characterName;
  int characterPrice = 0;
  Color lockedColor{0.0F, 0.0F, 0.0F, 1.0F};
  Color unlockedColor{1.0F, 1.0F, 1.0F, 1.0F};
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;
  // Builds the mesh the filter shows, the first time it is asked for; none when the filter
  // was given its mesh.
  std::shared_ptr<CharacterBody> body;

  // The body's shared mesh and material, which the player and the home preview wear. The
  // first call builds the body and stands the model on its feet.
  [[nodiscard]] std::shared_ptr<const skyhop::Mesh> Mesh() const;
  // The body as the player wears it, built when first worn.
  [[nodiscard]] std::shared_ptr<CharacterBody> Body() const;
  [[nodiscard]] std::shared_ptr<skyhop::Material> Material() const;
  [[nodiscard]] int CharacterPrice() const { return characterPrice; }
  // True exactly when the save store holds 1 under the character's name.
  [[nodiscard]] bool IsUnlocked() const;

  // The record's place in the roster (the carousel numbers its clones).
  [[nodiscard]] int SequenceNumber() const { return sequenceNumber_; }
  void SetSequenceNumber(int number) { sequenceNumber_ = number; }

  // Buys the character when the bank can pay now: stores the flag and the bank less the price
  // and saves them together, plays the unlock sound, starts the labels' count-down and shows
  // the unlocked tint. False, and nothing changed, when the bank is short.
  bool Unlock();
  // Shifts the record in world space (the carousel scrolls its clones together).
  void MoveByVector(const glm::vec3& direction);

 protected:
  // A free character unlocks the first time it is shown; every clone tints its own material.
  void OnCreate() override;

 private:
  void Tint(const Color& color) const;

  int sequenceNumber_ = 0;
};

}  // namespace skyhop
