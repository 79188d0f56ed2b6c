#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"

namespace skyhop {

class AudioClip;

// Makes a music loop's clip a piece at a time (one note, one part's echo and place in the
// stereo field, the mastering), for a thread that cannot give it the whole time at once, such
// as the browser's only one. The clip is SynthesiseMusic's, sample for sample.
class MusicSynthesis {
 public:
  explicit MusicSynthesis(MusicRecipe music);

  // Makes the next piece; false once the clip is finished (and on every call after).
  bool Step();
  // The finished clip; null until then.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

 private:
  enum class Phase { Notes, Echo, EchoMix, Pan, Master };

  MusicRecipe music_;
  Phase phase_ = Phase::Notes;
  std::size_t frames_ = 0;
  double samplesPerStep_ = 0.0;
  std::vector<float> stereo_;
  std::vector<float> part_;
  std::size_t partIndex_ = 0;
  std::size_t note_ = 0;
  std::vector<float> line_;  // the part's echo
  std::size_t delay_ = 0;
  int pass_ = 0;
  std::size_t at_ = 0;  // where the echo's current pass has got to
  int masterStep_ = 0;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace skyhop
