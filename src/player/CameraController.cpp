#include "player/CameraController.h"

namespace skyhop {

namespace {
// The camera stays over the centre lane and follows only the run, so lane hops read as hops.
glm::vec3 FollowPoint(const glm::vec3& target) {
  return {0.0F, 0.0F, target.z};
}
}  // namespace

void CameraController::OnCreate() {
  NewestInstance<CameraController>::Claim(*this);
  LateUpdate();
}

void CameraController::LateUpdate() {
  const GameObject* followed = target.Get();
  if (followed == nullptr) {
    return;
  }
  const glm::vec3 anchor = FollowPoint(followed->GetTransform().Position());
  Transform& transform = GetTransform();
  transform.SetPosition(anchor + offset);
  transform.LookAt(anchor + lookAhead);
}

}  // namespace skyhop
