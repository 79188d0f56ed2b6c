#include "engine/audio/synth/MusicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// Passes of the echo round the loop: the second starts from the tail the first left at the
// end, which is what the loop sounds like once it is going.
constexpr int kEchoPasses = 2;
// Samples of the echo a step goes through: a few milliseconds.
constexpr std::size_t kEchoChunk = std::size_t{1} << 16;

void AddCircular(std::vector<float>& loop, std::size_t offset, const std::vector<float>& samples) {
  const std::size_t size = loop.size();
  std::size_t index = offset % size;
  for (const float sample : samples) {
    loop[index] += sample;
    if (++index == size) {
      index = 0;
    }
  }
}

void RenderNote(const MusicPart& part, std::size_t n, double samplesPerStep, double secondsPerStep,
                std::vector<float>& loop) {
  const NoteEvent& note = part.notes[n];
  const auto noteStart =
      static_cast<std::size_t>(std::max(0.0, std::round(note.step * samplesPerStep)));
  for (std::size_t layer = 0; layer < part.instrument.size(); ++layer) {
    const ToneRecipe& tone = part.instrument[layer];
    ToneContext context;
    context.pitchScale = note.pitch;
    context.noteSeconds = static_cast<float>(note.lengthSteps * secondsPerStep);
    context.velocity = note.velocity * part.gain;
    context.seed = NoiseSeed(part.name, n * 16 + layer);
    const auto toneStart = static_cast<std::size_t>(
        std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
    AddCircular(loop, noteStart + toneStart, RenderTone(tone, context));
  }
}

// Equal loudness across the field: cos and sin of the position.
void AddPanned(const MusicPart& part, const std::vector<float>& mono, std::vector<float>& stereo) {
  const float angle = (std::clamp(part.pan, -1.0F, 1.0F) + 1.0F) * std::numbers::pi_v<float> / 4.0F;
  const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
  const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    stereo[2 * i] += left * mono[i];
    stereo[2 * i + 1] += right * mono[i];
  }
}

}  // namespace

MusicSynthesis::MusicSynthesis(MusicRecipe music)
    : music_(std::move(music)), frames_(MusicFrameCount(music_)) {
  if (frames_ == 0) {
    clip_ = AudioClip::FromInt16(music_.name, 2, kSynthSampleRate, {});
    return;
  }
  samplesPerStep_ = static_cast<double>(frames_) / music_.totalSteps;
  stereo_.assign(frames_ * 2, 0.0F);
  part_.assign(frames_, 0.0F);
}

bool MusicSynthesis::Step() {
  if (clip_ != nullptr) {
    return false;
  }
  const std::size_t size = frames_;
  switch (phase_) {
    case Phase::Notes: {
      if (partIndex_ == music_.parts.size()) {
        phase_ = Phase::Master;
        return true;
      }
      const MusicPart& part = music_.parts[partIndex_];
      if (note_ < part.notes.size()) {
        RenderNote(part, note_, samplesPerStep_, music_.SecondsPerStep(), part_);
        ++note_;
        return true;
      }
      delay_ = static_cast<std::size_t>(std::round(part.echoSteps * samplesPerStep_)) % size;
      phase_ = delay_ == 0 || part.echoMix <= 0.0F ? Phase::Pan : Phase::Echo;
      line_.assign(phase_ == Phase::Echo ? size : 0, 0.0F);
      pass_ = 0;
      at_ = 0;
      return true;
    }
    case Phase::Echo: {
      // The echo's line, round the loop, a chunk at a time in the order of a whole pass.
      const float feedback = music_.parts[partIndex_].echoFeedback;
      const std::size_t end = std::min(at_ + kEchoChunk, size);
      for (std::size_t i = at_; i < end; ++i) {
        line_[i] = part_[i] + feedback * line_[(i + size - delay_) % size];
      }
      at_ = end;
      if (at_ == size) {
        at_ = 0;
        if (++pass_ == kEchoPasses) {
          phase_ = Phase::EchoMix;
        }
      }
      return true;
    }
    case Phase::EchoMix: {
      const float mix = music_.parts[partIndex_].echoMix;
      const std::size_t end = std::min(at_ + kEchoChunk, size);
      for (std::size_t i = at_; i < end; ++i) {
        part_[i] += mix * line_[(i + size - delay_) % size];
      }
      at_ = end;
      if (at_ == size) {
        line_ = {};
        phase_ = Phase::Pan;
      }
      return true;
    }
    case Phase::Pan:
      AddPanned(music_.parts[partIndex_], part_, stereo_);
      std::fill(part_.begin(), part_.end(), 0.0F);
      ++partIndex_;
      note_ = 0;
      phase_ = Phase::Notes;
      return true;
    case Phase::Master:
      break;
  }
  // The mastering, one pass over the loop a step.
  switch (masterStep_++) {
    case 0:
      mastering::RemoveLoopDcOffset(stereo_, 0, 2);
      return true;
    case 1:
      mastering::RemoveLoopDcOffset(stereo_, 1, 2);
      return true;
    case 2:
      mastering::NormalisePeak(stereo_, music_.peakDb);
      return true;
    default:
      break;
  }
  clip_ = AudioClip::FromInt16(music_.name, 2, kSynthSampleRate, mastering::ToInt16(stereo_));
  stereo_ = {};
  part_ = {};
  return false;
}

}  // namespace skyhop
