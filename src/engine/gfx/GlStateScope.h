#pragma once

#include <array>

namespace skyhop {

// Saves the GL state a drawing pass changes and puts it back when it goes out of scope, so each
// pass of a frame (scene, video, UI) sets up what it needs and none depends on what another
// left behind. Covers the viewport, program, vertex array, the textures of the first units and
// the depth, blend, cull, scissor and sRGB switches. The clear colour and depth writes, which a
// pass sets before it clears or draws, are left at GL's defaults (black, on) instead: reading
// them back stalls a browser's GL.
class GlStateScope {
 public:
  // Texture units saved: the most any pass binds (the video's three planes).
  static constexpr int kTextureUnits = 3;

  GlStateScope();
  ~GlStateScope();
  GlStateScope(const GlStateScope&) = delete;
  GlStateScope& operator=(const GlStateScope&) = delete;

 private:
  std::array<int, 4> viewport_{};
  int program_ = 0;
  int vertexArray_ = 0;
  int activeTexture_ = 0;
  std::array<int, kTextureUnits> textures_{};
  bool depthTest_ = false;
  bool blend_ = false;
  bool cullFace_ = false;
  bool scissorTest_ = false;
  bool desktop_ = true;  // sRGB writes are a desktop GL switch
  bool srgbWrites_ = false;
};

}  // namespace skyhop
