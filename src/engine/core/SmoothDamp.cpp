#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace skyhop {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (!(deltaTime > 0.0F)) {
    return current;
  }
  // A tiny floor keeps the spring finite when asked to arrive at once.
  const float time = std::max(0.0001F, smoothTime);
  const float omega = 2.0F / time;
  const float x = omega * deltaTime;
  // Padé-style fit of exp(-x): cheap and stable for any frame length.
  const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A long frame could carry the spring past the target; stop on it instead.
  if ((target - current > 0.0F) == (output > target)) {
    output = target;
    velocity = 0.0F;
  }
  return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace skyhop
