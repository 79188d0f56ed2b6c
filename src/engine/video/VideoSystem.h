#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace skyhop {

class VideoPlayer;
class VideoRenderer;

// Keeps the playing video clips; draws the one on screen over the 3D scene. Headless runs never
// draw, so nothing here touches the GPU unless Draw is called.
class VideoSystem {
 public:
  VideoSystem();
  // GPU objects are left to the GL context, which may already be gone (see ReleaseGraphics).
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  // A player that started playing; the one registered last is the one on screen.
  void Register(VideoPlayer& player);
  void Unregister(VideoPlayer& player);
  // The player whose picture Draw shows; null when no video plays.
  [[nodiscard]] VideoPlayer* OnScreen() const;

  // Windowed backend, after the 3D scene and before the UI; the GL context is current. Covers
  // the whole framebuffer (black bars around the picture) while a video plays.
  void Draw(int width, int height);
  // Frees the GPU objects; call with the GL context current, before destroying the context.
  void ReleaseGraphics();

 private:
  std::vector<Ref<VideoPlayer>> players_;
  std::unique_ptr<VideoRenderer> renderer_;
  Ref<VideoPlayer> uploadedFrom_;
  std::uint64_t uploadedStamp_ = 0;
};

}  // namespace skyhop
