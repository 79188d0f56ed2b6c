#pragma once

#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace skyhop {

class Button;
class Canvas;
class GameObject;
class Image;
class Label;
struct UiPlacement;

// One laid-out UI element of a frame, in drawing order.
struct UiNode {
  GameObject* object = nullptr;
  Image* image = nullptr;  // enabled components only
  Label* label = nullptr;
  Button* button = nullptr;
  UiRect rect;                   // in the element's own units, pivot at the origin
  glm::mat3 toScreen{1.0F};      // the layout's placement (taps)
  glm::mat3 drawToScreen{1.0F};  // with button press animations (drawing)
  Color tint;                    // colour and alpha multiplied down from groups and pressed buttons
  bool greyed = false;           // inside a button that refuses taps
  bool catchesTaps = true;       // false below a group that lets taps through
  bool interactable = true;      // false below a group that is not interactable
  int parent = -1;               // node index, -1 for a canvas' children
};

// What a tap at one point reaches.
struct UiTapTarget {
  bool hitSomething = false;  // an image, label or button took the tap
  Button* button = nullptr;   // the button it belongs to (possibly one refusing taps)
};

// Lays out the active canvases for one screen size: every active element's placement, tint and
// tap flags, canvases in sort order and each tree parents first. Rebuilt whenever needed (it
// holds plain pointers, valid until objects change).
class UiLayout {
 public:
  // Canvases in drawing order (ascending sort order).
  void Build(const std::vector<Canvas*>& canvases, glm::vec2 screen);
  [[nodiscard]] const std::vector<UiNode>& Nodes() const { return nodes_; }
  [[nodiscard]] glm::vec2 Screen() const { return screen_; }
  // The topmost element under a screen point that takes taps, and its button.
  [[nodiscard]] UiTapTarget HitTest(glm::vec2 point) const;
  // Whether `button` can be seen and a tap on its centre would reach it now: laid out, not
  // faded out or shrunk to nothing, and not covered by anything above it.
  [[nodiscard]] bool Reaches(const Button& button) const;

 private:
  // `inherited` holds what the groups above a canvas pass to its tree.
  void AddTree(GameObject& object, int parent, const UiPlacement& placement,
               const UiPlacement& drawPlacement, const UiNode& inherited);

  std::vector<UiNode> nodes_;
  glm::vec2 screen_{0.0F};
};

}  // namespace skyhop
