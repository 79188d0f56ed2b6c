#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  const glm::mat4 placement =
      glm::translate(glm::mat4(1.0F), transform.Position()) * glm::mat4_cast(transform.Rotation());
  return glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // Camera space is left-handed (z forward), so the left-handed projection keeps +x on the right.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec2 Camera::ScreenSize() const {
  const Screen& screen = Systems().Get<Screen>();
  return {static_cast<float>(std::max(screen.width, 1)),
          static_cast<float>(std::max(screen.height, 1))};
}

glm::vec3 Camera::ScreenToWorld(const glm::vec2& screenPoint, float depth) const {
  const glm::vec2 size = ScreenSize();
  const glm::vec2 ndc = screenPoint / size * 2.0F - 1.0F;
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5F) * depth;
  const float halfWidth = halfHeight * size.x / size.y;
  const glm::vec3 local(ndc.x * halfWidth, ndc.y * halfHeight, depth);
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * local;
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world) const {
  const glm::vec2 size = ScreenSize();
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0F);
  const glm::vec4 clip = ProjectionMatrix(size.x / size.y) * view;
  const float depth = view.z;
  if (std::abs(clip.w) < 1e-12F) {
    return {size * 0.5F, depth};
  }
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc + 1.0F) * 0.5F * size, depth};
}

void Camera::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
  Systems().Get<RenderSystem>().Remove(*this);
}

}  // namespace skyhop
