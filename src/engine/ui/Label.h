#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace skyhop {

class Font;

// Decoration drawn under a label's glyphs.
enum class TextEffect { None, Outline, Shadow };

// A text label in its element's rectangle: UTF-8 text in one of the UI fonts, at a size in
// layout units, aligned in the rectangle and wrapped to its width. Drawn from distance fields,
// so it stays crisp at any scale.
class Label final : public Cloneable<Label> {
 public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  // Setting the same text again costs nothing (coin counters rewrite theirs every frame).
  void SetText(std::string text);
  [[nodiscard]] UiFont GetFont() const { return font_; }
  void SetFont(UiFont font);
  // Height of one em in layout units.
  [[nodiscard]] float FontSize() const { return style_.size; }
  void SetFontSize(float size);
  [[nodiscard]] Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  [[nodiscard]] TextAlign Align() const { return style_.align; }
  [[nodiscard]] TextVerticalAlign VerticalAlign() const { return style_.verticalAlign; }
  void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign);
  // Wrapping at the rectangle's width (on by default); off, only newlines break lines.
  [[nodiscard]] bool Wrap() const { return style_.wrap; }
  void SetWrap(bool wrap);
  [[nodiscard]] float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing);

  [[nodiscard]] TextEffect Effect() const { return effect_; }
  [[nodiscard]] Color EffectColor() const { return effectColor_; }
  // Outline thickness in layout units (up to about a sixth of the font size shows).
  [[nodiscard]] float OutlineWidth() const { return outlineWidth_; }
  // Shadow displacement in layout units (y up).
  [[nodiscard]] glm::vec2 ShadowOffset() const { return shadowOffset_; }
  void SetOutline(Color color, float width);
  void SetShadow(Color color, glm::vec2 offset);
  void ClearEffect() { effect_ = TextEffect::None; }

  // Labels let taps through by default, to the button or image under them.
  [[nodiscard]] bool CatchesTaps() const { return catchesTaps_; }
  void SetCatchesTaps(bool catches) { catchesTaps_ = catches; }

  // The text set in a box of `box` layout units; kept until the text, the style or the box
  // changes. Empty when the font is missing.
  const TextLayout& LayoutIn(glm::vec2 box);
  // The unwrapped text's size in layout units (lines broken only at newlines).
  [[nodiscard]] glm::vec2 PreferredSize();
  // The font the label draws with, or null when it is missing.
  [[nodiscard]] const Font* ResolveFont() const;

 private:
  std::string text_;
  std::u32string codePoints_;
  UiFont font_ = UiFont::Regular;
  TextStyle style_;
  Color color_;
  TextEffect effect_ = TextEffect::None;
  Color effectColor_{0.0F, 0.0F, 0.0F, 0.5F};
  float outlineWidth_ = 0.0F;
  glm::vec2 shadowOffset_{0.0F};
  bool catchesTaps_ = false;

  // What the cached layout was made for.
  TextLayout layout_;
  glm::vec2 layoutBox_{-1.0F};
  const Font* layoutFont_ = nullptr;
  bool layoutValid_ = false;
};

}  // namespace skyhop
