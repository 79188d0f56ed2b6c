#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace skyhop {

// A perspective view of the scene from its object's placement, looking along the object's
// forward (+z) with +x to the right of the screen. Screen points are in drawable pixels with
// the origin at the bottom left, like the pointer's.
class Camera final : public Cloneable<Camera> {
 public:
  // Vertical field of view, degrees.
  float fieldOfView = 60.0F;
  float nearClip = 0.3F;
  float farClip = 1000.0F;
  bool isMain = true;
  // What the frame is cleared to where no sky is drawn.
  Color backgroundColor{0.19F, 0.3F, 0.47F, 1.0F};

  // World to camera space: x right, y up, z forward (the object's scale is ignored).
  [[nodiscard]] glm::mat4 ViewMatrix() const;
  // Camera space to clip space for a screen of this aspect (width / height).
  [[nodiscard]] glm::mat4 ProjectionMatrix(float aspect) const;
  // The screen the engine draws to (headless: its configured size).
  [[nodiscard]] glm::vec2 ScreenSize() const;

  // The world point at `depth` units in front of the camera under a screen point.
  [[nodiscard]] glm::vec3 ScreenToWorld(const glm::vec2& screenPoint, float depth) const;
  // Screen pixel position (x, y) of a world point and its depth in front of the camera (z).
  [[nodiscard]] glm::vec3 WorldToScreen(const glm::vec3& world) const;

 protected:
  // Registers with the render system while active and enabled.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace skyhop
