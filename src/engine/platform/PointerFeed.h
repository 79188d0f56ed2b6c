#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

namespace skyhop {

class Pointer;

// Turns the window's mouse and touch events into the one game pointer: the left mouse button
// or the first finger, never both, in drawable pixels with the origin at the bottom left.
// Events the platform synthesised from the other device are ignored, so a tap counts once.
class PointerFeed {
 public:
  // Window size in points and drawable size in pixels (they differ on high-DPI screens).
  struct Space {
    glm::vec2 window{1.0F};
    glm::vec2 drawable{1.0F};
  };

  explicit PointerFeed(Pointer& pointer) : pointer_(&pointer) {}
  // The pointer fed (the engine's).
  [[nodiscard]] const Pointer& Target() const { return *pointer_; }

  // Mouse positions are in window points, origin at the top left.
  void MouseDown(glm::vec2 points, bool fromTouch, const Space& space);
  void MouseUp(glm::vec2 points, bool fromTouch, const Space& space);
  void MouseMove(glm::vec2 points, bool fromTouch, const Space& space);
  // Finger positions are 0..1 across the window, origin at the top left (clamped here).
  void FingerDown(std::int64_t finger, glm::vec2 normalized, bool fromMouse, const Space& space);
  void FingerUp(std::int64_t finger, glm::vec2 normalized, bool fromMouse, const Space& space);
  void FingerMove(std::int64_t finger, glm::vec2 normalized, bool fromMouse, const Space& space);
  // Lets go of a held pointer (the window lost focus before the release arrived).
  void Cancel();

  [[nodiscard]] bool IsHeld() const { return mouseHeld_ || finger_.has_value(); }

 private:
  static glm::vec2 FromPoints(glm::vec2 points, const Space& space);
  static glm::vec2 FromNormalized(glm::vec2 normalized, const Space& space);

  Pointer* pointer_;
  bool mouseHeld_ = false;
  std::optional<std::int64_t> finger_;
  glm::vec2 last_{0.0F};
};

}  // namespace skyhop
