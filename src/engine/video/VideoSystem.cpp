/*
 * Keeps players in the order they started and draws the newest one still playing. Draw has that
 * player decode its due frame, uploads the picture only if it changed, and then paints it. The
 * renderer is made at the first picture to show.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoRenderer.h"

namespace skyhop {

VideoSystem::VideoSystem() = default;

VideoSystem::~VideoSystem() = default;

void VideoSystem::Register(VideoPlayer& player) {
  // Removing the player first moves a replayed one to the end, where it is on screen, and prevents
  // a double entry.
  Unregister(player);
  players_.emplace_back(player);
}

void VideoSystem::Unregister(VideoPlayer& player) {
  // Entries whose player no longer exists are swept out here too.
  std::erase_if(players_, [&](const Ref<VideoPlayer>& entry) {
    return entry.Get() == nullptr || entry.Get() == &player;
  });
}

VideoPlayer* VideoSystem::OnScreen() const {
  // Newest first.
  for (std::size_t i = players_.size(); i-- > 0;) {
    if (VideoPlayer* player = players_[i].Get(); player != nullptr && player->IsPlaying()) {
      return player;
    }
  }
  return nullptr;
}

void VideoSystem::Draw(int width, int height) {
  VideoPlayer* player = OnScreen();
  if (player == nullptr || width <= 0 || height <= 0) {
    return;
  }
  const VideoFrame* frame = player->DecodeCurrentFrame();
  if (frame == nullptr) {
    return;
  }
  if (renderer_ == nullptr) {
    renderer_ = std::make_unique<VideoRenderer>();
  }
  if (!renderer_->IsUsable()) {
    return;
  }
  // Compared after DecodeCurrentFrame, which may have just raised the stamp.
  if (uploadedFrom_.Get() != player || uploadedStamp_ != player->PictureStamp()) {
    renderer_->Upload(*frame);
    uploadedFrom_ = Ref<VideoPlayer>(player);
    uploadedStamp_ = player->PictureStamp();
  }
  renderer_->Draw(width, height, player->Clip()->DisplayAspect());
}

void VideoSystem::ReleaseGraphics() {
  if (renderer_ != nullptr) {
    renderer_->Release();
    renderer_.reset();
  }
  // Forgetting the source forces an upload into the next renderer's empty textures, even when the
  // stamp is unchanged.
  uploadedFrom_.Reset();
}

}  // namespace skyhop
