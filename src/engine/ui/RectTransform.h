#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace skyhop {

// Places a UI element inside its parent's rectangle (the whole screen for a canvas' children),
// in layout units. The anchors are fractions of the parent's rectangle: equal anchors pin the
// element to one point and sizeDelta is its size; spread anchors stretch it with the parent
// and sizeDelta is added to the stretched size. The pivot is the element's own point (fractions
// of its size) that anchoredPosition puts relative to the anchors, and that it scales and turns
// about. Scale and turn come from the object's transform: x and y of the local scale scale
// the drawing (the depth component is kept but never flattens it), and the turn about the
// depth axis turns it. An object without a RectTransform inside a canvas takes its parent's
// rectangle.
class RectTransform final : public Cloneable<RectTransform> {
 public:
  [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
  [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
  // Both anchors at once.
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  [[nodiscard]] glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  [[nodiscard]] glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
  [[nodiscard]] glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

  // The object's local scale (tweens may write 0 into the depth component).
  [[nodiscard]] glm::vec3 LocalScale() const;
  void SetLocalScale(const glm::vec3& scale);

  // The element's size in layout units inside a parent of `parentSize` units.
  [[nodiscard]] glm::vec2 SizeIn(glm::vec2 parentSize) const;
  // Where the element lies on the engine's screen now: pixels, origin bottom left (the
  // pointer's convention); the bounding box when turned. Empty when no canvas is above it.
  [[nodiscard]] UiRect ScreenRect() const;

 private:
  glm::vec2 anchorMin_{0.5F};
  glm::vec2 anchorMax_{0.5F};
  glm::vec2 pivot_{0.5F};
  glm::vec2 anchoredPosition_{0.0F};
  glm::vec2 sizeDelta_{100.0F};
};

}  // namespace skyhop
