#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace skyhop {

// The intro scene's manager: when the intro video on its own object ends, the first menu scene
// (position 1 of the scene list) is loaded in its place.
class SplashManager final : public Cloneable<SplashManager> {
 public:
  Ref<VideoPlayer> videoPlayer;
  bool isVideoEnded = false;

  // Handler of the video's end.
  void EndReached(VideoPlayer& player);

 protected:
  void OnCreate() override;
  // A tap, Enter, Space, Esc or a gamepad's A, B or Start skips the intro, as a player expects
  // of a logo.
  void Update() override;

 private:
  Subscription<VideoPlayer&> endListener_;
  bool leaving_ = false;
};

}  // namespace skyhop
