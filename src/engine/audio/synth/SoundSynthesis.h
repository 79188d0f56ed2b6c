#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/synth/ChunkedWork.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/audio/synth/ToneStream.h"

namespace skyhop {

class AudioClip;

// An effect made a piece at a time, for a thread that has only a few milliseconds a frame to
// give: a piece is about `pieceSamples` samples of a tone (or as much time of the echo or the
// mastering). The clip is SynthesiseSound's, sample for sample, whatever the size of the pieces.
class SoundSynthesis {
 public:
  static constexpr std::size_t kPieceSamples = 4096;

  explicit SoundSynthesis(SoundRecipe sound, std::size_t pieceSamples = kPieceSamples);
  // The pieces' work refers to the synthesis where it was made.
  SoundSynthesis(const SoundSynthesis&) = delete;
  SoundSynthesis& operator=(const SoundSynthesis&) = delete;
  ~SoundSynthesis();

  // Does the next piece; false once there is none left.
  bool StepPiece();
  [[nodiscard]] bool Done() const { return clip_ != nullptr; }
  // The finished clip; null until the last piece.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

 private:
  SoundRecipe sound_;
  ChunkedWork work_;
  std::optional<ToneStream> tone_;
  std::vector<float> toneSamples_;
  std::vector<float> dry_;
  std::vector<float> mix_;
  mastering::DriftState drift_;
  double sum_ = 0.0;
  double archSum_ = 0.0;
  float peak_ = 0.0F;
  std::optional<float> gain_;
  std::vector<std::int16_t> rounded_;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace skyhop
