#include "player/CameraController.h"

#include "engine/core/SmoothDamp.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"

namespace skyhop {

void CameraController::Start() {
  if (const PlayerController* player = PlayerController::Instance(GetEngine())) {
    offset_ = GetTransform().Position() - player->GetTransform().Position();
  }
}

void CameraController::LateUpdate() {
  const PlayerController* player = PlayerController::Instance(GetEngine());
  if (player == nullptr || !player->IsLiving()) {
    return;
  }
  Transform& transform = GetTransform();
  const glm::vec3 current = transform.Position();
  const glm::vec3 followed = player->GetTransform().Position();
  // Height stays as authored: hops and falls must not bob the view.
  const glm::vec3 target{followed.x + offset_.x, current.y, followed.z + offset_.z};
  transform.SetPosition(
      SmoothDamp(current, target, velocity_, smoothTime, GetEngine().Clock().DeltaTime()));
}

void CameraController::Shake() {
  (void)StartRoutine(CRShake());
}

Routine CameraController::CRShake() {
  co_await WaitSeconds(kShakeDelay);
  Transform& transform = GetTransform();
  const glm::vec3 captured = transform.Position();
  float shakeDurationTemp = shakeDuration;
  Random& random = GetEngine().CosmeticRng();
  while (shakeDurationTemp > 0.0F) {
    const glm::vec3 r = random.InsideUnitSphere();
    transform.SetPosition(
        {captured.x + r.x * shakeAmount, captured.y + r.y * shakeAmount, captured.z});
    co_await NextFrame();
    shakeDurationTemp -= GetEngine().Clock().DeltaTime() * decreaseFactor;
  }
  transform.SetPosition(captured);
}

}  // namespace skyhop
