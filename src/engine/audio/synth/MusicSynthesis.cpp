#include "engine/audio/synth/MusicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// An echo is followed until its repeats fall below this share of the note.
constexpr float kEchoFloor = 0.001F;
constexpr int kMostEchoRepeats = 32;

bool Abandoned(const std::atomic<bool>* abandon) {
  return abandon != nullptr && abandon->load(std::memory_order_relaxed);
}

// The note with its echo: the echo is linear, so each note may carry its own repeats and the
// sum is the part's echo.
std::vector<float> WithEcho(std::vector<float> dry, const MusicPart& part, double samplesPerStep) {
  const auto delay = static_cast<std::size_t>(std::round(part.echoSteps * samplesPerStep));
  if (delay == 0 || part.echoMix <= 0.0F || dry.empty()) {
    return dry;
  }
  const int repeats =
      part.echoFeedback > 0.0F
          ? std::clamp(
                static_cast<int>(std::ceil(std::log(kEchoFloor) / std::log(part.echoFeedback))) + 1,
                1, kMostEchoRepeats)
          : 1;
  std::vector<float> wet(dry.size() + static_cast<std::size_t>(repeats) * delay, 0.0F);
  std::copy(dry.begin(), dry.end(), wet.begin());
  float gain = part.echoMix;
  for (int k = 1; k <= repeats; ++k, gain *= part.echoFeedback) {
    const std::size_t shift = static_cast<std::size_t>(k) * delay;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      wet[shift + i] += gain * dry[i];
    }
  }
  return wet;
}

}  // namespace

MusicSynthesis::MusicSynthesis(MusicRecipe music) : music_(std::move(music)) {
  sectionFrames_ = SectionFrameCount(music_);
  const std::string letters = music_.SectionLetters();
  sections_ = letters.size();
  straight_ = music_.form.size() <= letters.size();
}

bool MusicSynthesis::Step(const std::atomic<bool>* abandon) {
  if (sectionFrames_ != 0 && next_ < sections_) {
    const std::size_t section = next_;
    while (next_ == section && StepPiece(abandon)) {
    }
  } else {
    while (StepPiece(abandon)) {
    }
  }
  return !done_;
}

bool MusicSynthesis::StepPiece(const std::atomic<bool>* abandon) {
  if (done_) {
    return false;
  }
  if (Abandoned(abandon)) {
    Abandon();
    return false;
  }
  if (sectionFrames_ == 0) {
    clip_ = AudioClip::FromInt16(music_.name, 2, kSynthSampleRate, {});
    done_ = true;
    return false;
  }
  if (next_ < sections_) {
    if (loop_.empty()) {
      loop_.assign(sectionFrames_ * 2 * sections_, 0.0F);
    }
    SeekNote();
    if (part_ < music_.parts.size()) {
      RenderNote(music_.parts[part_], note_);
      ++note_;
      SeekNote();
    }
    // Past the section's last note the section is done: a piece never spans two.
    if (part_ == music_.parts.size()) {
      ++next_;
      part_ = 0;
      note_ = 0;
    }
  } else {
    MasterPass();
  }
  if (Abandoned(abandon)) {
    Abandon();
  }
  return !done_;
}

void MusicSynthesis::Abandon() {
  loop_ = {};
  mastered_ = {};
  clip_ = nullptr;
  done_ = true;
}

void MusicSynthesis::SeekNote() {
  const int steps = music_.SectionSteps();
  const int firstStep = static_cast<int>(next_) * steps;
  for (; part_ < music_.parts.size(); ++part_, note_ = 0) {
    const std::vector<NoteEvent>& notes = music_.parts[part_].notes;
    for (; note_ < notes.size(); ++note_) {
      if (notes[note_].step >= firstStep && notes[note_].step < firstStep + steps) {
        return;
      }
    }
  }
}

void MusicSynthesis::RenderNote(const MusicPart& part, std::size_t n) {
  const int steps = music_.SectionSteps();
  const int firstStep = static_cast<int>(next_) * steps;
  const double samplesPerStep = static_cast<double>(sectionFrames_) / steps;
  const double secondsPerStep = music_.SecondsPerStep();
  // Where this section's notes may ring on into: the whole loop, or the section alone.
  const std::size_t regionFrames = straight_ ? sectionFrames_ * sections_ : sectionFrames_;
  float* region = loop_.data() + (straight_ ? 0 : next_ * sectionFrames_ * 2);
  const std::size_t sectionStart = straight_ ? next_ * sectionFrames_ : 0;
  // Equal loudness across the field: cos and sin of the position.
  const float angle = (std::clamp(part.pan, -1.0F, 1.0F) + 1.0F) * std::numbers::pi_v<float> / 4.0F;
  const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
  const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
  const NoteEvent& note = part.notes[n];
  const auto noteStart =
      static_cast<std::size_t>(std::max(0.0, std::round((note.step - firstStep) * samplesPerStep)));
  for (std::size_t layer = 0; layer < part.instrument.size(); ++layer) {
    const ToneRecipe& tone = part.instrument[layer];
    ToneContext context;
    context.pitchScale = note.pitch;
    context.noteSeconds = static_cast<float>(note.lengthSteps * secondsPerStep);
    context.velocity = note.velocity * part.gain;
    context.seed = NoiseSeed(part.name, n * 16 + layer);
    const auto toneStart = static_cast<std::size_t>(
        std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
    const std::vector<float> samples = WithEcho(RenderTone(tone, context), part, samplesPerStep);
    std::size_t at = (sectionStart + noteStart + toneStart) % regionFrames;
    for (const float sample : samples) {
      region[2 * at] += left * sample;
      region[2 * at + 1] += right * sample;
      if (++at == regionFrames) {
        at = 0;
      }
    }
  }
}

void MusicSynthesis::MasterPass() {
  switch (masterPass_++) {
    case 0:
      mastering::RemoveLoopDcOffset(loop_, 0, 2);
      return;
    case 1:
      mastering::RemoveLoopDcOffset(loop_, 1, 2);
      return;
    case 2:
      mastering::NormalisePeak(loop_, music_.peakDb);
      return;
    default:
      break;
  }
  if (mastered_.size() < loop_.size()) {
    const std::size_t at = mastered_.size();
    const std::vector<std::int16_t> chunk = mastering::ToInt16(
        std::span<const float>(loop_).subspan(at, std::min(kInt16Chunk, loop_.size() - at)));
    if (at == 0) {
      mastered_.reserve(loop_.size());
    }
    mastered_.insert(mastered_.end(), chunk.begin(), chunk.end());
    if (mastered_.size() < loop_.size()) {
      return;
    }
  }
  done_ = true;
  std::vector<std::int16_t> samples = std::move(mastered_);
  mastered_ = {};
  loop_ = {};
  if (music_.form.size() <= 1) {
    clip_ = AudioClip::FromInt16(music_.name, 2, kSynthSampleRate, std::move(samples));
    return;
  }
  const std::string letters = music_.SectionLetters();
  std::vector<AudioClip::Stretch> order;
  for (const char letter : music_.form) {
    order.push_back({letters.find(letter) * sectionFrames_, sectionFrames_});
  }
  clip_ =
      AudioClip::Arranged(music_.name, 2, kSynthSampleRate, std::move(samples), std::move(order));
}

}  // namespace skyhop
