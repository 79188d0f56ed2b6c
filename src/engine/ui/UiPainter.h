#pragma once

#include <cstdint>
#include <memory>

namespace skyhop {

class GlyphAtlas;
class PassClock;
struct UiDrawList;

// Draws a frame's UI quads with OpenGL over whatever is in the bound framebuffer: one dynamic
// vertex buffer, a shader for shapes and one for glyphs and sprites, the glyph atlas and the
// sprites as textures. Creates its GPU objects on the first paint, so headless runs never
// touch GL.
class UiPainter {
 public:
  // Times each draw call on `passes` in a diagnostic run; it outlives this.
  explicit UiPainter(PassClock& passes);
  // Frees the GPU objects; the GL context must still be current (or ReleaseGraphics ran).
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Draws `list` into a width x height pixel viewport; the GL context must be current. With
  // `veilFolded` the list's veil quads are left out: the scene under them was drawn veiled.
  void Paint(const UiDrawList& list, const GlyphAtlas& atlas, int width, int height,
             bool veilFolded = false);
  // Makes the GPU objects and draws once with every program and texture kind, as the first
  // paint would, without reading the atlas (so on any thread holding the context).
  void WarmUpGraphics(int width, int height);
  // Frees the GPU objects now (before the context goes away); the next paint makes new ones.
  void ReleaseGraphics();
  // How many of the programs were built so far (all of them by the first paint).
  [[nodiscard]] int ProgramsBuilt() const;

 private:
  struct Gpu;
  // Makes the buffers and textures; each program is built on its first use.
  void Create();
  // Draws with every program and texture kind once, covering nothing.
  void WarmUp(const GlyphAtlas* atlas, int width, int height);
  // Draws the list's indices from `firstIndex` on, the atlas copied to its texture first when it
  // changed (and when given).
  void Draw(const UiDrawList& list, const GlyphAtlas* atlas, int width, int height,
            std::uint32_t firstIndex);

  PassClock& passes_;
  std::unique_ptr<Gpu> gpu_;
  bool failed_ = false;  // a shader did not build: the UI stays undrawn, logged once
};

}  // namespace skyhop
