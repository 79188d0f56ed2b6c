#pragma once

#include <string>

#include "content/layouts/UiKit.h"

namespace skyhop {

class Button;
class Engine;
class GameObject;
class RectTransform;

namespace ui_kit {

// What a modal panel is made of.
struct ModalParts {
  RectTransform& root;  // over the whole of its parent: what opens and closes
  RectTransform& card;
  Button& close;
};

// A panel over the whole of `parent`, in the one style every modal of the menu shares: a dim
// over what lies below that keeps every tap off it, a card placed by `card`, and the round
// close in the card's top right corner. Its root is named `name`, the card "Card" and the close
// "CloseButton".
ModalParts ModalPanel(Engine& engine, GameObject& parent, const std::string& name,
                      const Place& card);

}  // namespace ui_kit
}  // namespace skyhop
