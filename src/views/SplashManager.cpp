/*
 * Loads the scene at position 1 when the intro video ends or the player presses to skip. Both
 * paths set leaving_, so that Update does not ask for the load again on later frames.
 */
#include "views/SplashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

void SplashManager::OnCreate() {
  videoPlayer = Owner().GetComponent<VideoPlayer>();
  if (VideoPlayer* player = videoPlayer.Get()) {
    // The handler captures this, so the subscription is held in a member of the same object.
    endListener_ = Subscription<VideoPlayer&>(player->EndReached(),
                                              [this](VideoPlayer& ended) { EndReached(ended); });
  }
}

void SplashManager::EndReached(VideoPlayer& /*player*/) {
  leaving_ = true;
  (void)GetEngine().Scenes().LoadScene(std::size_t{1});
}

void SplashManager::Update() {
  const Keyboard& keys = GetEngine().Keys();
  const bool skipKey = keys.WentDown(Keyboard::Key::Confirm) ||
                       keys.WentDown(Keyboard::Key::Back) || keys.WentDown(Keyboard::Key::Pause);
  if (!leaving_ && (GetEngine().Input().WentUp() || skipKey)) {
    leaving_ = true;
    (void)GetEngine().Scenes().LoadScene(std::size_t{1});
  }
}

}  // namespace skyhop
