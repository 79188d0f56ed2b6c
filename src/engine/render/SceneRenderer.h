#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/SceneBatcher.h"

namespace skyhop {

class Engine;
class GlyphAtlas;

// Draws the 3D scene on the current GL context: the opaque pass, the sky behind it, then the
// blended pass (three draw calls however many objects; world text on screen adds one or two).
// Leaves GL as the overlays expect it: depth test, culling and blending off, no program or vertex
// array bound.
class SceneRenderer {
 public:
  // Null after one error line when the shaders cannot be built on this driver.
  static std::unique_ptr<SceneRenderer> Create();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the scene seen by the main camera into the current framebuffer of width × height.
  void Draw(Engine& engine, int width, int height);
  // What went into the last frame.
  [[nodiscard]] const SceneBatcher& Batcher() const { return batcher_; }

 private:
  struct Gpu;
  explicit SceneRenderer(std::unique_ptr<Gpu> gpu);
  // Copies the UI's glyph atlas to the world-text texture when it changed.
  void UploadGlyphs(const GlyphAtlas& atlas);

  std::unique_ptr<Gpu> gpu_;
  SceneBatcher batcher_;
  std::uint64_t uploadedGlyphRevision_ = 0;
};

}  // namespace skyhop
