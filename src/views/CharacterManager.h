#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "services/CharacterInforController.h"

namespace skyhop {

// The character screen's carousel: a row of roster clones along z that a finger drags
// sideways; on release the clone nearest the centre snaps into it. The centred clone shows
// larger, and the character view is told whenever a different one takes the centre.
class CharacterManager final : public Cloneable<CharacterManager> {
 public:
  // Distance between neighbours along z, world units.
  float characterSpace = 20.0F;
  // Scale of the centred character; the others have 1.
  float characterScale = 1.25F;
  // Every snap takes this long, whatever its distance.
  float snapingCharacterTime = 0.3F;
  // Horizontal pointer travel, in pixels of the 1080 x 1920 layout reference, that must be
  // exceeded before the row moves.
  float swipeThresholdX = 5.0F;
  // From pointer speed (reference pixels a second) to row speed.
  float scrollSpeedFactor = 0.25F;

  // Confetti over the centre of the row, for a character just bought.
  std::vector<Ref<ParticleSystem>> unlockConfettiEffects;

  std::vector<Ref<CharacterInforController>> listCharacterInforController;
  Ref<CharacterInforController> currentCharacterController;
  // In screen pixels, as the pointer gives it.
  glm::vec2 firstTouchPos{0.0F};
  float firstTouchTime = 0.0F;
  int currentCharacterIndex = 0;
  bool isSnaping = false;
  bool isClickedOnButton = false;

  // A burst of confetti over the centred character (its random draws are the cosmetic ones).
  void PlayUnlockCelebration() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Moves every clone by `step` and rescales each for its new distance from the centre.
  void MoveRow(const glm::vec3& step) const;
  void ApplyDistanceScale(CharacterInforController& character) const;
  void Drag();
  void Release();
  // Left/Right turn the row one character, with a release's sound and snap; nothing past an end.
  void ReadKeys();
  // Makes `target` current, tells the view, and snaps the row by `snapDistance`.
  void SnapTo(CharacterInforController* target, float snapDistance);
  // The clone to centre and the move that centres it.
  [[nodiscard]] CharacterInforController* FindNearest(float& snapDistance) const;
  // The one place the carousel talks to the character screen.
  void ShowOnCharacterView(CharacterInforController& character);
  Routine CRSnapAndRotate(float snapDistance);
};

}  // namespace skyhop
