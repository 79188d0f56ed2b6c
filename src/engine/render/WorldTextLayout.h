#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace skyhop {

class WorldGlyphAtlas;

enum class WorldTextAlign { Left, Center, Right };

// One glyph of laid-out text: a rectangle in pixels (y up, first baseline at y = 0) and the
// matching corners of the atlas image in 0..1 texture coordinates.
struct GlyphQuad {
  glm::vec2 min{0.0F};
  glm::vec2 max{0.0F};
  glm::vec2 uvBottomLeft{0.0F};
  glm::vec2 uvTopRight{0.0F};
};

// Text set in lines, ready to draw: glyph rectangles plus the box of all lines (from the top
// line's ascender to the bottom line's descender).
struct TextBlock {
  std::vector<GlyphQuad> glyphs;
  glm::vec2 min{0.0F};
  glm::vec2 max{0.0F};
};

// Sets UTF-8 text with the atlas's glyphs: lines break at '\n' and each line is aligned about
// x = 0 (left edge, centre or right edge). Bad UTF-8 bytes show as the replacement glyph.
class WorldTextLayout {
 public:
  [[nodiscard]] static TextBlock Lay(WorldGlyphAtlas& atlas, std::string_view utf8,
                                     WorldTextAlign align);
  // The characters of UTF-8 text; each malformed byte becomes U+FFFD.
  [[nodiscard]] static std::u32string Decode(std::string_view utf8);
};

}  // namespace skyhop
