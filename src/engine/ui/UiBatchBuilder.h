#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace skyhop {

class Button;

class Font;
class FontLibrary;
class GlyphAtlas;
class Image;
class Label;
class UiLayout;
struct TextLayout;
struct UiNode;

// Turns a laid-out frame into quads: shapes, fills, glyphs and sprites all become vertices of
// one buffer. Quads are then grouped by shader and texture into as few draw calls as the
// overlaps allow: a quad may move ahead of earlier quads it does not overlap, never past one
// it does.
class UiBatchBuilder {
 public:
  UiBatchBuilder(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

  // Replaces `out` with the quads of every visible element of `layout`, and a ring around
  // `focused` (the button that Confirm presses) on top of everything.
  void Build(const UiLayout& layout, UiDrawList& out, const Button* focused = nullptr);

 private:
  // One quad to emit, in the element's own units.
  struct Quad {
    UiRect area;    // what is drawn (already cut by a linear fill)
    UiRect mapped;  // the area whose corners uvMin and uvMax belong to
    glm::vec2 uvMin{0.0F};
    glm::vec2 uvMax{0.0F};
    UiRect shapeArea;  // the whole shape: centre for local coordinates, gradient span
    glm::vec4 shape{0.0F};
    glm::vec4 fill{0.0F};
    float sweepStart = 0.0F;      // radial fill: angle of the start direction
    float sweepDirection = 1.0F;  // +1 counter-clockwise, -1 clockwise
    Color top;
    Color bottom;
    Color outline{0.0F, 0.0F, 0.0F, 0.0F};
    UiPaintMode mode = UiPaintMode::Flat;
    const std::shared_ptr<const Sprite>* sprite = nullptr;
    // When set, the corners drawn instead of the area's (a piece of a sprite's cover).
    const std::array<glm::vec2, 4>* corners = nullptr;
  };

  // Has the atlas make, all together, the glyphs of the frame it has not got yet.
  void PrepareGlyphs(const UiLayout& layout);
  void AddImage(const UiNode& node, const Image& image);
  void AddLabel(const UiNode& node, Label& label);
  // Glyphs of `color`; with an `outline` colour that is not clear, each over its outline out to
  // `outlineThreshold` in the same quad.
  void AddGlyphs(const UiNode& node, const Font& font, const TextLayout& layout, glm::vec2 offset,
                 float size, Color color, Color outline = {0.0F, 0.0F, 0.0F, 0.0F},
                 float outlineThreshold = 0.5F);
  // After glyphs drawn each over its outline in one quad: each letter again where a later
  // glyph's outline (`width` layout units) reaches into it, so every outline lies under every
  // letter as with an outline layer under a letter layer.
  void AddLetterPatches(const UiNode& node, const Font& font, const TextLayout& layout, float size,
                        float width, Color color);
  void AddFocusRing(const UiNode& node);
  void Emit(const Quad& quad);
  // Finds the veil: the leading flat quads of one colour over the whole screen.
  void FindVeil(UiDrawList& out) const;
  // Orders the quads into draw runs (indices and commands).
  void Batch(UiDrawList& out);

  FontLibrary& fonts_;
  GlyphAtlas& atlas_;
  UiDrawList* out_ = nullptr;
  // The node being emitted: its map to pixels and the pixel length of one unit on each axis.
  const glm::mat3* toScreen_ = nullptr;
  glm::vec2 pixelScale_{1.0F};

  // Per quad of the frame: its pixel bounds and its paint mode, sprites told apart (the
  // frame's n-th sprite is Sprite + n).
  struct QuadKey {
    UiRect bounds;
    std::uint32_t key = 0;
  };
  std::vector<QuadKey> quads_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  std::vector<std::uint32_t> depth_;
  std::vector<std::uint32_t> order_;
};

}  // namespace skyhop
