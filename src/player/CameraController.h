#pragma once

#include <glm/vec3.hpp>

#include "common/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace skyhop {

// The camera behind and above the player: keeps its offset to the player and looks ahead.
class CameraController final : public Cloneable<CameraController> {
 public:
  Ref<GameObject> target;
  // Where the camera sits relative to the target, and the point ahead of the target it faces.
  glm::vec3 offset{0.0F, 9.0F, -13.0F};
  glm::vec3 lookAhead{0.0F, 0.0F, 14.0F};

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static CameraController* Instance(Engine& engine) {
    return NewestInstance<CameraController>::Get(engine);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override { NewestInstance<CameraController>::Release(*this); }
  void LateUpdate() override;
};

}  // namespace skyhop
