#pragma once

#include <array>
#include <memory>

namespace skyhop {

class ShaderProgram;
struct VideoFrame;

// Draws a Y'CbCr picture over the whole framebuffer with its aspect kept, turning it into RGB
// in a shader. Every call, construction included, needs the GL context current. The GPU
// objects belong to that context: Release frees them, and destroying the renderer without
// Release leaves them to the context (which may already be gone).
class VideoRenderer {
 public:
  // Builds the shader program; a failure gives one error line and an unusable renderer.
  VideoRenderer();
  ~VideoRenderer();
  VideoRenderer(const VideoRenderer&) = delete;
  VideoRenderer& operator=(const VideoRenderer&) = delete;

  [[nodiscard]] bool IsUsable() const { return program_ != nullptr; }
  // Copies the picture's three planes into textures.
  void Upload(const VideoFrame& frame);
  // Clears the framebuffer to black and draws the last uploaded picture, letterboxed.
  // Leaves the GL state it touches as it found it.
  void Draw(int width, int height, double pictureAspect);
  // Deletes the GPU objects.
  void Release();

 private:
  struct PlaneTexture {
    unsigned int texture = 0;
    int width = 0;
    int height = 0;
  };
  std::unique_ptr<ShaderProgram> program_;
  unsigned int vertexArray_ = 0;
  std::array<PlaneTexture, 3> planes_{};
  bool uploaded_ = false;
};

}  // namespace skyhop
