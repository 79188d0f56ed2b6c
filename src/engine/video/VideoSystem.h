#pragma once

namespace skyhop {

class Engine;

// Keeps the playing video clips; draws the one on screen over the 3D scene.
class VideoSystem {
 public:
  explicit VideoSystem(Engine& engine);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  // Windowed backend, after the 3D scene and before the UI; the GL context is current.
  void Draw(int width, int height);

 private:
  Engine& engine_;
};

}  // namespace skyhop
