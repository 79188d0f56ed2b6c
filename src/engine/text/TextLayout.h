#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace skyhop {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text is set: size in layout units per em, alignment in its box, wrapping.
struct TextStyle {
  float size = 40.0F;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  // Breaks lines at spaces (or inside a word longer than the box) to stay inside its width.
  bool wrap = true;
  // Multiplies the font's own distance between baselines.
  float lineSpacing = 1.0F;
};

// One glyph of a laid-out text: the pen position on its baseline, in layout units from the
// box's bottom-left corner, y up.
struct PlacedGlyph {
  std::uint32_t glyph = 0;
  glm::vec2 pen{0.0F};
};

// A text laid out in a box: the glyphs to draw (whitespace left out) and the block's size.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // Widest line and height of all lines, in layout units.
  glm::vec2 size{0.0F};
  int lineCount = 0;
};

// Sets `text` in a box of `box` units (width only matters when wrapping). A null font gives
// an empty layout, so text in a missing font simply draws nothing.
[[nodiscard]] TextLayout LayOutText(const Font* font, std::u32string_view text,
                                    const TextStyle& style, glm::vec2 box);

}  // namespace skyhop
