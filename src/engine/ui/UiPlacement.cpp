#include "engine/ui/UiPlacement.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace skyhop {

namespace {
// The turn about the depth axis, in radians, of a rotation that should only have that one.
float TurnAboutDepth(const glm::quat& rotation) {
  const glm::vec3 right = rotation * glm::vec3(1.0F, 0.0F, 0.0F);
  return std::atan2(right.y, right.x);
}
}  // namespace

UiPlacement PlaceCanvas(glm::vec2 screen) {
  const float scale = Canvas::ScaleFor(screen);
  UiPlacement placement;
  placement.toScreen = glm::mat3(scale, 0.0F, 0.0F, 0.0F, scale, 0.0F, 0.0F, 0.0F, 1.0F);
  placement.rect = {{0.0F, 0.0F}, glm::max(screen, glm::vec2(0.0F)) / scale};
  return placement;
}

UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child,
                       const RectTransform* rect) {
  if (rect == nullptr) {
    return parent;
  }
  const glm::vec2 parentSize = parent.rect.Size();
  const glm::vec2 anchorMin = parent.rect.min + rect->AnchorMin() * parentSize;
  const glm::vec2 anchorMax = parent.rect.min + rect->AnchorMax() * parentSize;
  const glm::vec2 size = (anchorMax - anchorMin) + rect->SizeDelta();
  const glm::vec2 pivot = rect->Pivot();
  const glm::vec2 origin = anchorMin + (anchorMax - anchorMin) * pivot + rect->AnchoredPosition();

  const Transform& transform = child.GetTransform();
  const glm::vec3 scale = transform.LocalScale();
  const float turn = TurnAboutDepth(transform.LocalRotation());
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const glm::mat3 toParent(c * scale.x, s * scale.x, 0.0F, -s * scale.y, c * scale.y, 0.0F,
                           origin.x, origin.y, 1.0F);
  UiPlacement placement;
  placement.toScreen = parent.toScreen * toParent;
  placement.rect = {-pivot * size, (glm::vec2(1.0F) - pivot) * size};
  return placement;
}

UiRect ScreenBounds(const UiPlacement& placement) {
  const UiRect& r = placement.rect;
  const glm::vec2 corners[] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  UiRect bounds{ToScreen(placement.toScreen, corners[0]), ToScreen(placement.toScreen, corners[0])};
  for (const glm::vec2& corner : corners) {
    const glm::vec2 p = ToScreen(placement.toScreen, corner);
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

glm::vec2 ToScreen(const glm::mat3& toScreen, glm::vec2 local) {
  const glm::vec3 p = toScreen * glm::vec3(local, 1.0F);
  return {p.x, p.y};
}

bool ToLocal(const glm::mat3& toScreen, glm::vec2 screen, glm::vec2& local) {
  const float a = toScreen[0][0];
  const float b = toScreen[0][1];
  const float c = toScreen[1][0];
  const float d = toScreen[1][1];
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12F) {
    return false;  // scaled to nothing: nothing there to tap
  }
  const glm::vec2 q = screen - glm::vec2(toScreen[2][0], toScreen[2][1]);
  local = {(d * q.x - c * q.y) / det, (-b * q.x + a * q.y) / det};
  return true;
}

}  // namespace skyhop
