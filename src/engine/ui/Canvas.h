#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace skyhop {

// The root of a screen layout drawn over the 3D scene. Layouts are designed at 1080 x 1920
// units; the canvas covers the whole window and scales them by the geometric mean of the
// width and height ratios, so a layout keeps its proportions on every aspect ratio.
// Canvases draw in ascending sort order (later ones on top); children of the canvas' object
// lay out against the whole screen.
class Canvas final : public Cloneable<Canvas> {
 public:
  static constexpr float kReferenceWidth = 1080.0F;
  static constexpr float kReferenceHeight = 1920.0F;

  // Pixels per layout unit on a screen of this many pixels.
  [[nodiscard]] static float ScaleFor(glm::vec2 screen);

  // Higher orders draw on top and take taps first; equal orders keep their enabling order.
  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortOrder_ = 0;
};

}  // namespace skyhop
