/*
 * Turns its object at a fixed rate scaled by frame time, so the speed does not depend on the frame
 * rate.
 */
#include "player/CameraRotator.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

void CameraRotator::Update() {
  Transform& transform = GetTransform();
  transform.SetEulerAngles(transform.EulerAngles() + glm::vec3(0.0F, -1.0F, 0.0F) *
                                                         kDegreesPerSecond *
                                                         GetEngine().Clock().DeltaTime());
}

}  // namespace skyhop
