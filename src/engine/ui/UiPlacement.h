#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace skyhop {

class GameObject;
class RectTransform;

// Where a UI element lies: its rectangle in its own layout units (the pivot at the origin) and
// the map from those units to screen pixels (a 2D affine map).
struct UiPlacement {
  glm::mat3 toScreen{1.0F};
  UiRect rect;
};

// The canvas itself: the whole screen, in layout units scaled to pixels.
[[nodiscard]] UiPlacement PlaceCanvas(glm::vec2 screen);
// A child inside its parent's placement; without a RectTransform it takes the parent's.
[[nodiscard]] UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child,
                                     const RectTransform* rect);
// The pixel bounding box of a placement's rectangle.
[[nodiscard]] UiRect ScreenBounds(const UiPlacement& placement);
// A point of the element's own units in pixels, and back (false when the map is flat).
[[nodiscard]] glm::vec2 ToScreen(const glm::mat3& toScreen, glm::vec2 local);
[[nodiscard]] bool ToLocal(const glm::mat3& toScreen, glm::vec2 screen, glm::vec2& local);

}  // namespace skyhop
