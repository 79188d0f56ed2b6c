#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace skyhop {

// Reads a clip's samples in the order they are heard (its play order, section after section,
// when it has one), a stretch at a time, so that an output can queue a little of a long clip
// and refill it as it plays instead of handing all of it over at once (the music runs to
// megabytes). A looping stream starts over after its last stretch, seamlessly.
class AudioStream {
 public:
  AudioStream(std::shared_ptr<const AudioClip> clip, bool loop);

  // The next frames heard, at most `frames` of them, as a stretch of the clip's stored samples
  // (never running past a stretch of the play order); none once a stream that does not loop
  // has given its last, or when the clip has no samples.
  [[nodiscard]] std::optional<AudioClip::Stretch> Next(std::size_t frames);
  // Takes effect at the end of the pass under way: a stream that stops looping ends there.
  void SetLoop(bool loop) { loop_ = loop; }
  [[nodiscard]] const AudioClip& Clip() const { return *clip_; }

 private:
  std::shared_ptr<const AudioClip> clip_;
  std::vector<AudioClip::Stretch> order_;
  std::size_t stretch_ = 0;  // where the next frames come from: a stretch of order_
  std::size_t into_ = 0;     // and frames into it
  bool loop_;
};

}  // namespace skyhop
