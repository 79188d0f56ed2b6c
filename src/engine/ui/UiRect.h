#pragma once

#include <glm/vec2.hpp>

namespace skyhop {

// An axis-aligned rectangle: in screen pixels (origin bottom left, as the pointer reports) or in
// an element's own layout units, as its owner says.
struct UiRect {
  glm::vec2 min{0.0F};
  glm::vec2 max{0.0F};

  [[nodiscard]] glm::vec2 Size() const { return max - min; }
  [[nodiscard]] glm::vec2 Center() const { return (min + max) * 0.5F; }
  [[nodiscard]] float Width() const { return max.x - min.x; }
  [[nodiscard]] float Height() const { return max.y - min.y; }
  // Edges count as inside, so neighbouring rectangles leave no gap between them.
  [[nodiscard]] bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace skyhop
