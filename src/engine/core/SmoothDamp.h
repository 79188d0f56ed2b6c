#pragma once

#include <glm/vec3.hpp>

namespace skyhop {

// Critically damped approach of `current` toward `target`: it eases in without ever passing the
// target, reaching it in roughly `smoothTime` seconds. `velocity` is the caller's running state
// and is updated here. A zero or negative frame time leaves everything as it is.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime);
// The same, per axis.
[[nodiscard]] glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target,
                                   glm::vec3& velocity, float smoothTime, float deltaTime);

}  // namespace skyhop
