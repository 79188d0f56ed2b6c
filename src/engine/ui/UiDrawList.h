#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace skyhop {

class GameObject;
class Sprite;

// How the UI shader colours a quad's fragments.
enum class UiPaintMode : std::uint8_t {
  Flat,        // the vertex colour
  RoundedBox,  // the vertex colour inside a rounded rectangle (circles too)
  Glyph,       // the vertex colour where the atlas' distance field is inside the outline
  Sprite,      // the vertex colour times the sprite's texel
};

// One vertex of the UI's single vertex buffer; four make a quad.
struct UiVertex {
  glm::vec2 position{0.0F};  // pixels, origin bottom left
  glm::vec2 uv{0.0F};        // texture coordinates, 0..1 (rows top first)
  glm::vec2 local{0.0F};     // pixels from the shape's centre, along its own axes
  // Radial fill: the point turned so that the sweep starts along +x and runs towards +y.
  glm::vec2 sweep{0.0F};
  // RoundedBox: half width, half height, corner radius, and the width of a band along the
  // outline that is all it covers (0: the whole shape), in pixels.
  // Glyph: edge threshold, smoothing half-width, the outline's threshold (distance units).
  glm::vec4 shape{0.0F};
  // Radial fill: where the sweep ends (x, y, in the sweep's frame), 1 when it passes half a
  // turn, 1 when the fill is on.
  glm::vec4 fill{0.0F};
  Color32 color;
  float mode = 0.0F;  // a UiPaintMode
  // Glyph: the outline's colour, drawn under the letter in the same quad (clear: none).
  Color32 outline{0, 0, 0, 0};
};

// A run of indexed quads of one paint mode drawn with one call: flat quads, rounded shapes,
// glyphs (the atlas bound) or one sprite.
struct UiDrawCommand {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  UiPaintMode mode = UiPaintMode::Flat;
  std::shared_ptr<const Sprite> sprite;  // for UiPaintMode::Sprite
};

// Which vertices an element produced (tests and debugging look its drawing up by object).
struct UiDrawItem {
  const GameObject* object = nullptr;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

// Everything the UI draws in one frame: what the painter sends to the GPU. Vertices are in
// the elements' order; the indices may draw quads that do not overlap in another order, so
// that quads of one shader and texture share a draw call.
struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;  // six per quad, in drawing order
  std::vector<UiDrawCommand> commands;
  std::vector<UiDrawItem> items;
  glm::vec2 screen{0.0F};
  // The flat quads over the whole screen that come before anything else (a dim behind a
  // panel): the first veilQuads quads drawn, the first 6 * veilQuads indices. Together they lay
  // `veil` (premultiplied: the colour times its cover, and the cover) over what is under the UI,
  // which the scene can mix into its own colours as it draws them instead of a pass over every
  // pixel.
  std::uint32_t veilQuads = 0;
  Color veil{0.0F, 0.0F, 0.0F, 0.0F};

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    items.clear();
    veilQuads = 0;
    veil = {0.0F, 0.0F, 0.0F, 0.0F};
  }
  [[nodiscard]] std::size_t QuadCount() const { return vertices.size() / 4; }
};

}  // namespace skyhop
