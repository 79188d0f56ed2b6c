#include "level_objects/SpinnerRotator.h"

#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {
// A draw at or below this turns the spinner the positive way.
constexpr float kDirectionThreshold = 0.5F;
}  // namespace

void SpinnerRotator::OnEnable() {
  (void)StartRoutine(CRSpin());
}

Routine SpinnerRotator::CRSpin() {
  co_await NextFrame();
  // The blade carries no collider: its turn only shows.
  Random& random = GetEngine().CosmeticRng();
  const float speed = random.Range(minRotatingSpeed, maxRotatingSpeed);
  const float sign = random.Value() <= kDirectionThreshold ? 1.0F : -1.0F;
  // Deactivation ends this routine, so the loop only ever runs while the spinner is on.
  for (;;) {
    if (GameObject* part = spinnerTrans.Get()) {
      Transform& transform = part->GetTransform();
      const float turn = sign * speed * GetEngine().Clock().DeltaTime();
      // Yaw is applied last in our Euler order, so turning first is adding to the y angle.
      transform.SetLocalRotation(Transform::FromEuler(glm::vec3(0.0F, turn, 0.0F)) *
                                 transform.LocalRotation());
    }
    co_await NextFrame();
  }
}

}  // namespace skyhop
