#pragma once

#include <glm/vec3.hpp>

#include "common/SceneInstance.h"
#include "engine/core/Component.h"

namespace skyhop {

// The in-game camera: keeps its horizontal offset to the running player, easing lane changes
// without ever changing its height, and shakes on an explosion.
class CameraController final : public Cloneable<CameraController> {
 public:
  static constexpr double kShakeDelay = 0.15;

  float smoothTime = 0.15F;
  float shakeDuration = 0.5F;
  float shakeAmount = 0.25F;
  float decreaseFactor = 1.5F;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static CameraController* Instance(Engine& engine) {
    return NewestInstance<CameraController>::Get(engine);
  }

  // Starts a shake; the camera ends exactly where the jitter began.
  void Shake();
  Routine CRShake();

  // Camera position minus player position, taken before the first frame.
  [[nodiscard]] const glm::vec3& Offset() const { return offset_; }
  [[nodiscard]] const glm::vec3& Velocity() const { return velocity_; }

 protected:
  void OnCreate() override { NewestInstance<CameraController>::Claim(*this); }
  void OnDestroy() override { NewestInstance<CameraController>::Release(*this); }
  void Start() override;
  void LateUpdate() override;

 private:
  glm::vec3 offset_{0.0F};
  glm::vec3 velocity_{0.0F};
};

}  // namespace skyhop
