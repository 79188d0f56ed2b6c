#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"

namespace skyhop {

class GlyphAtlas;
class RenderSystem;

// Draws the 3D scene on the current GL context: the opaque pass, the sky behind it, then the
// blended pass, world text included (three draw calls however many objects).
// Leaves the GL state as it found it.
class SceneRenderer {
 public:
  // Makes the buffers; the first Draw builds every program and draws once with each state.
  static std::unique_ptr<SceneRenderer> Create();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws `scene` seen by its main camera into the current framebuffer of width × height,
  // batching it with the scene's batcher, every colour under `veil` (premultiplied). False,
  // after one error line, when a program it needs cannot be built on this driver.
  bool Draw(RenderSystem& scene, int width, int height, const Color& veil);
  // Builds every program and draws once with each state, as the first Draw would, without
  // reading the scene or the atlas: so it may run on another thread holding the context.
  // False when a program does not build.
  bool WarmUp();
  // How many programs were built so far (all of them by the first Draw).
  [[nodiscard]] int ProgramsBuilt() const;

 private:
  struct Gpu;
  explicit SceneRenderer(std::unique_ptr<Gpu> gpu);
  // Copies the shared glyph atlas to the world-text texture when it changed.
  void UploadGlyphs(const GlyphAtlas& atlas);

  std::unique_ptr<Gpu> gpu_;
  std::uint64_t uploadedGlyphRevision_ = 0;
};

}  // namespace skyhop
