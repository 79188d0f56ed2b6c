/*
 * Keeps a label's text and style and lays the text out lazily. Setters that can move glyphs clear
 * layoutValid_; the next LayoutIn then rebuilds the cached layout, and otherwise returns the
 * stored one. Effect setters leave the cache alone, as colours, outlines and shadows do not move
 * glyphs within the layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/SystemRegistry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {

void Label::SetText(std::string text) {
  if (text == text_) {
    return;
  }
  text_ = std::move(text);
  // Decoded once here, so that a new box, font or style lays out again without reading the UTF-8
  // again.
  codePoints_ = DecodeUtf8(text_);
  layoutValid_ = false;
}

void Label::SetFont(UiFont font) {
  font_ = font;
  layoutValid_ = false;
}

void Label::SetFontSize(float size) {
  style_.size = std::max(size, 0.0F);
  layoutValid_ = false;
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
  style_.align = align;
  style_.verticalAlign = verticalAlign;
  layoutValid_ = false;
}

void Label::SetWrap(bool wrap) {
  style_.wrap = wrap;
  layoutValid_ = false;
}

void Label::SetLineSpacing(float spacing) {
  style_.lineSpacing = spacing;
  layoutValid_ = false;
}

void Label::SetOutline(Color color, float width) {
  // Outline and shadow share effect_ and effectColor_, so the later call replaces the earlier one.
  effect_ = TextEffect::Outline;
  effectColor_ = color;
  outlineWidth_ = std::max(width, 0.0F);
}

void Label::SetShadow(Color color, glm::vec2 offset) {
  effect_ = TextEffect::Shadow;
  effectColor_ = color;
  shadowOffset_ = offset;
}

const Font* Label::ResolveFont() const {
  return Systems().Get<TextSystem>().Fonts().Get(font_);
}

const TextLayout& Label::LayoutIn(glm::vec2 box) {
  const Font* font = ResolveFont();
  // Comparing the resolved font as well as the flag rebuilds the layout when the library starts
  // giving another font for the same font_, null included.
  if (!layoutValid_ || box != layoutBox_ || font != layoutFont_) {
    layout_ = LayOutText(font, codePoints_, style_, box);
    layoutBox_ = box;
    layoutFont_ = font;
    layoutValid_ = true;
  }
  return layout_;
}

glm::vec2 Label::PreferredSize() {
  // Works on a copy of the style and bypasses the cache, so measuring does not disturb the layout
  // kept for drawing.
  TextStyle unwrapped = style_;
  unwrapped.wrap = false;
  unwrapped.verticalAlign = TextVerticalAlign::Top;
  return LayOutText(ResolveFont(), codePoints_, unwrapped, {0.0F, 0.0F}).size;
}

}  // namespace skyhop
