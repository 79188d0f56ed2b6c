#pragma once

#include <array>

namespace skyhop {

// Saves the GL state a drawing pass changes and puts it back when it goes out of scope, so each
// pass of a frame (scene, video, UI) sets up what it needs and none depends on what another
// left behind. Covers the viewport, clear colour, program, vertex array, the textures of the
// first units, depth writes and the depth, blend, cull, scissor and sRGB switches.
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
  std::array<float, 4> clearColor_{};
  int program_ = 0;
  int vertexArray_ = 0;
  int activeTexture_ = 0;
  std::array<int, kTextureUnits> textures_{};
  bool depthWrites_ = true;
  bool depthTest_ = false;
  bool blend_ = false;
  bool cullFace_ = false;
  bool scissorTest_ = false;
  bool desktop_ = true;  // sRGB writes are a desktop GL switch
  bool srgbWrites_ = false;
};

}  // namespace skyhop
