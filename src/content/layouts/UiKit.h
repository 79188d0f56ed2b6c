#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace skyhop {

class Button;
class Engine;
class GameObject;
class Image;
class Label;
class RectTransform;

// Builders for the pieces every screen layout is made of, in the screens' shared style.
namespace ui_kit {

// Where an element sits in its parent: both anchors at `anchor` unless stretched, the pivot, the
// anchored position and the size.
struct Place {
  glm::vec2 anchor{0.5F};
  glm::vec2 position{0.0F};
  glm::vec2 size{100.0F};
  glm::vec2 pivot{0.5F};
};

// An empty element.
RectTransform& Element(Engine& engine, GameObject& parent, const std::string& name,
                       const Place& place);
// An element stretched over its whole parent.
RectTransform& FullElement(Engine& engine, GameObject& parent, const std::string& name);
// A shape in a colour (rounded when `radius` is above 0).
Image& Shape(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
             Color color, float radius);
// A white rounded card with its soft shadow below.
RectTransform& Card(Engine& engine, GameObject& parent, const std::string& name,
                    const Place& place);
// A text label in the rounded font, centred in its element.
Label& Text(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
            const std::string& text, float size, bool bold, Color color);
// White text with a soft dark shadow, readable on the sky.
Label& SkyText(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
               const std::string& text, float size);
// A glyph of the icon font.
Image& Icon(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
            char32_t codePoint, Color color);
// The game's own coin picture.
Image& Coin(Engine& engine, GameObject& parent, const std::string& name, const Place& place);
// The coin bank's pill in the top right corner of `parent`; gives its number's label.
Label& CoinBankChip(Engine& engine, GameObject& parent);
// A fully rounded primary button with a darker lip, an icon and a white bold caption.
Button& PrimaryButton(Engine& engine, GameObject& parent, const std::string& name,
                      const Place& place, Color face, Color lip, char32_t icon,
                      const std::string& caption);
// A white round button with a grey icon (home, character, close).
Button& RoundButton(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
                    char32_t icon);

}  // namespace ui_kit
}  // namespace skyhop
