#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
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
// when a section comes back, each section is a loop of its own. StepPiece() goes finer still,
// for a thread that has only a few milliseconds a frame to give: one note of a section, or one
// pass of the mastering; the clip is the same, sample for sample.
class MusicSynthesis {
 public:
  // Samples the last pass of the mastering turns to 16 bits a piece.
  static constexpr std::size_t kInt16Chunk = std::size_t{1} << 18;

  explicit MusicSynthesis(MusicRecipe music);

  // Does the next piece of work; false once there is none left. Once `abandon` (when given)
  // reads true it stops between notes, and the clip stays null.
  bool Step(const std::atomic<bool>* abandon = nullptr);
  // Does the next piece of a step: one note, the end of a section without more, one pass of
  // the mastering or a kInt16Chunk of its last; false once there is none left.
  bool StepPiece(const std::atomic<bool>* abandon = nullptr);
  [[nodiscard]] bool Done() const { return done_; }
  // The finished loop; null until the last step, or when abandoned.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

 private:
  // Moves to the next note that starts in the current section, or to the next section.
  void SeekNote();
  void RenderNote(const MusicPart& part, std::size_t n);
  void MasterPass();
  void Abandon();

  MusicRecipe music_;
  std::size_t sectionFrames_ = 0;
  std::size_t sections_ = 1;
  bool straight_ = true;  // every section once: one loop through all of them
  std::size_t next_ = 0;  // the section being made
  std::size_t part_ = 0;  // the next note: its part and index there
  std::size_t note_ = 0;
  int masterPass_ = 0;
  bool done_ = false;
  std::vector<float> loop_;  // interleaved stereo, the sections one after the other
  std::vector<std::int16_t> mastered_;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace skyhop
