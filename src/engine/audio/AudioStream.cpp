/*
 * Cuts a clip into consecutive pieces in the order they are heard, keeping its place between calls
 * to Next. A clip without a play order is treated as one stretch, and one without samples yields
 * nothing.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <utility>

namespace skyhop {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
  if (clip_ == nullptr || !clip_->HasSamples()) {
    return;
  }
  const std::span<const AudioClip::Stretch> order = clip_->PlayOrder();
  if (order.empty()) {
    order_.push_back({0, clip_->FrameCount()});
  } else {
    order_.assign(order.begin(), order.end());
  }
  std::erase_if(order_, [](const AudioClip::Stretch& stretch) { return stretch.frames == 0; });
}

std::optional<AudioClip::Stretch> AudioStream::Next(std::size_t frames) {
  if (order_.empty() || frames == 0) {
    return std::nullopt;
  }
  if (stretch_ == order_.size()) {
    if (!loop_) {
      return std::nullopt;
    }
    stretch_ = 0;
  }
  const AudioClip::Stretch& stretch = order_[stretch_];
  // A piece never crosses a stretch's end: asking for 30 frames at a time from 50 starting at 100
  // gives 30 from 100, then 20 from 130.
  const AudioClip::Stretch next{stretch.firstFrame + into_,
                                std::min(frames, stretch.frames - into_)};
  into_ += next.frames;
  if (into_ == stretch.frames) {
    into_ = 0;
    ++stretch_;
  }
  return next;
}

}  // namespace skyhop
