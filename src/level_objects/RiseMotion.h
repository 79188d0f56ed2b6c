#pragma once

#include <algorithm>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace skyhop {

class Component;

// A platform-style entrance: drops the object below its place at once, then brings it up
// linearly over a fixed time, one Advance per frame.
class RiseMotion {
 public:
  RiseMotion(Transform& transform, float depth, float seconds)
      : transform_(&transform),
        end_(transform.Position()),
        start_(end_ - glm::vec3(0.0F, depth, 0.0F)),
        seconds_(seconds) {
    transform.SetPosition(start_);
  }

  // Adds a frame's time and places the object; true once it has arrived.
  bool Advance(float deltaTime) {
    elapsed_ += deltaTime;
    transform_->SetPosition(start_ + (end_ - start_) * std::clamp(elapsed_ / seconds_, 0.0F, 1.0F));
    return elapsed_ >= seconds_;
  }

 private:
  Transform* transform_;
  glm::vec3 end_;
  glm::vec3 start_;
  float seconds_;
  float elapsed_ = 0.0F;
};

// The whole rise of `owner`'s object as a timed routine of it: one Advance per frame, a frame's
// wait after the one that arrives, then `onArrived` (when given).
Routine RiseIntoPlace(Component& owner, float depth, float seconds,
                      std::function<void()> onArrived = {});

}  // namespace skyhop
