#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/synth/ChunkedWork.h"
#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/ToneStream.h"

namespace skyhop {

class AudioClip;

// A music loop made one section at a time, so the work can be spread over a worker's turns or
// a frame's spare time: each Step() plays the notes that start in the next section into the
// loop, and the step after the last section masters it into the clip. When the form holds each
// section once, the sections lie in one loop in the order heard, so what rings on past one
// section is heard at the start of the next, and past the last at the start of the first;
// when a section comes back, each section is a loop of its own. StepPiece() goes finer still,
// for a thread that has only a few milliseconds a frame to give: a piece is about
// `pieceSamples` samples of a note's tone (or as much time of its echo, the mastering or the
// loop's memory), so a long note with a long echo takes many pieces; the clip is the same,
// sample for sample, whatever the size of the pieces.
class MusicSynthesis {
 public:
  // A piece's share of work: samples of a tone made, a fraction of a millisecond.
  static constexpr std::size_t kPieceSamples = 4096;

  explicit MusicSynthesis(MusicRecipe music, std::size_t pieceSamples = kPieceSamples);
  // The pieces' work refers to the synthesis where it was made.
  MusicSynthesis(const MusicSynthesis&) = delete;
  MusicSynthesis& operator=(const MusicSynthesis&) = delete;
  ~MusicSynthesis();

  // Does the next section's pieces (or the mastering's, after the last); false once there is
  // none left. Once `abandon` (when given) reads true it stops between pieces, and the clip
  // stays null.
  bool Step(const std::atomic<bool>* abandon = nullptr);
  // Does the next piece; false once there is none left.
  bool StepPiece(const std::atomic<bool>* abandon = nullptr);
  [[nodiscard]] bool Done() const { return done_; }
  // The finished loop; null until the last step, or when abandoned.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

 private:
  // One layer of one note on its way into the loop.
  struct Layer {
    std::optional<ToneStream> tone;
    std::vector<float> dry;
    std::vector<float> wet;  // the stretch being mixed
    std::size_t wetFrames = 0;
    std::size_t delay = 0;
    std::vector<float> echoGains;  // of repeats 1, 2, ...
    float* region = nullptr;
    std::size_t regionFrames = 0;
    std::size_t start = 0;  // where its first sample falls in the region
    float left = 0.0F;
    float right = 0.0F;
  };
  void AddSection(std::size_t section);
  void AddNote(std::size_t section, const MusicPart& part, std::size_t n);
  void MixLayer(std::size_t first, std::size_t last);
  void AddMastering();
  void Finish();
  void Abandon();

  MusicRecipe music_;
  std::size_t piece_;
  std::size_t sectionFrames_ = 0;
  std::size_t sections_ = 1;
  bool straight_ = true;  // every section once: one loop through all of them
  std::size_t next_ = 0;  // the section being made
  bool done_ = false;
  ChunkedWork work_;
  Layer layer_;
  double sum_ = 0.0;
  float shift_ = 0.0F;
  float peak_ = 0.0F;
  std::optional<float> gain_;
  std::vector<float> loop_;  // interleaved stereo, the sections one after the other
  std::vector<std::int16_t> mastered_;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace skyhop
