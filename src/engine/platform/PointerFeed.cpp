#include "engine/platform/PointerFeed.h"

#include <glm/common.hpp>

#include "engine/core/Pointer.h"

namespace skyhop {

glm::vec2 PointerFeed::FromPoints(glm::vec2 points, const Space& space) {
  const glm::vec2 scale = space.drawable / glm::max(space.window, glm::vec2(1.0F));
  return {points.x * scale.x, (space.window.y - points.y) * scale.y};
}

glm::vec2 PointerFeed::FromNormalized(glm::vec2 normalized, const Space& space) {
  const glm::vec2 clamped = glm::clamp(normalized, glm::vec2(0.0F), glm::vec2(1.0F));
  return {clamped.x * space.drawable.x, (1.0F - clamped.y) * space.drawable.y};
}

void PointerFeed::MouseDown(glm::vec2 points, bool fromTouch, const Space& space) {
  if (fromTouch || IsHeld()) {
    return;
  }
  mouseHeld_ = true;
  last_ = FromPoints(points, space);
  pointer_->QueuePress(last_);
}

void PointerFeed::MouseUp(glm::vec2 points, bool fromTouch, const Space& space) {
  if (fromTouch || !mouseHeld_) {
    return;
  }
  mouseHeld_ = false;
  last_ = FromPoints(points, space);
  pointer_->QueueRelease(last_);
}

void PointerFeed::MouseMove(glm::vec2 points, bool fromTouch, const Space& space) {
  if (fromTouch || finger_.has_value()) {
    return;
  }
  last_ = FromPoints(points, space);
  pointer_->QueueMove(last_);
}

void PointerFeed::FingerDown(std::int64_t finger, glm::vec2 normalized, bool fromMouse,
                             const Space& space) {
  if (fromMouse || IsHeld()) {
    return;  // a second finger, or the mouse already holds the pointer
  }
  finger_ = finger;
  last_ = FromNormalized(normalized, space);
  pointer_->QueuePress(last_);
}

void PointerFeed::FingerUp(std::int64_t finger, glm::vec2 normalized, bool fromMouse,
                           const Space& space) {
  if (fromMouse || finger_ != finger) {
    return;
  }
  finger_.reset();
  last_ = FromNormalized(normalized, space);
  pointer_->QueueRelease(last_);
}

void PointerFeed::FingerMove(std::int64_t finger, glm::vec2 normalized, bool fromMouse,
                             const Space& space) {
  if (fromMouse || finger_ != finger) {
    return;
  }
  last_ = FromNormalized(normalized, space);
  pointer_->QueueMove(last_);
}

void PointerFeed::Cancel() {
  if (!IsHeld()) {
    return;
  }
  mouseHeld_ = false;
  finger_.reset();
  pointer_->QueueRelease(last_);
}

}  // namespace skyhop
