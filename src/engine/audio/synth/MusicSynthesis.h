#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"

namespace skyhop {

class AudioClip;

// A music loop made one section at a time, so the work can be spread over a worker's turns or
// a frame's spare time: each Step() plays the notes that start in the next section into the
// loop, and the step after the last section masters it into the clip. When the form holds each
// section once, the sections lie in one loop in the order heard, so what rings on past one
// section is heard at the start of the next, and past the last at the start of the first;
// when a section comes back, each section is a loop of its own.
class MusicSynthesis {
 public:
  explicit MusicSynthesis(MusicRecipe music);

  // Does the next piece of work; false once there is none left. Once `abandon` (when given)
  // reads true it stops between notes, and the clip stays null.
  bool Step(const std::atomic<bool>* abandon = nullptr);
  [[nodiscard]] bool Done() const { return done_; }
  // The finished loop; null until the last step, or when abandoned.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

 private:
  void RenderSection(std::size_t section, const std::atomic<bool>* abandon);
  void Master();

  MusicRecipe music_;
  std::size_t sectionFrames_ = 0;
  std::size_t sections_ = 1;
  bool straight_ = true;  // every section once: one loop through all of them
  std::size_t next_ = 0;
  bool done_ = false;
  std::vector<float> loop_;  // interleaved stereo, the sections one after the other
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace skyhop
