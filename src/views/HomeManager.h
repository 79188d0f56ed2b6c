#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class MeshFilter;
class MeshRenderer;

// The home scene's manager: a stored level always exists, the home screen is shown, and the
// preview model on the stand wears the selected character.
class HomeManager final : public Cloneable<HomeManager> {
 public:
  static constexpr int kTargetFrameRate = 60;
  // The preview turns slowly on its stand, degrees a second.
  static constexpr float kTurnSpeed = 30.0F;

  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
};

}  // namespace skyhop
