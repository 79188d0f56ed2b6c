#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run/LevelConfiguration.h"

namespace skyhop {

class MeshFilter;
class MeshRenderer;

// The home scene's manager: a stored level always exists, the home screen is shown, and the
// preview model on the stand wears the selected character. The stored level's music is asked
// for here already, so a player who looks at home for a moment hears it from the first step.
class HomeManager final : public Cloneable<HomeManager> {
 public:
  static constexpr int kTargetFrameRate = 60;
  // The preview turns slowly on its stand, degrees a second.
  static constexpr float kTurnSpeed = 30.0F;

  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;
  // The level bands, to find the stored level's track.
  std::vector<LevelConfiguration> listLevelConfiguration;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
};

}  // namespace skyhop
