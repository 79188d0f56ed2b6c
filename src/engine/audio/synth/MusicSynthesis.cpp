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
  if (done_) {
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
    RenderSection(next_++, abandon);
  } else {
    Master();
    done_ = true;
  }
  if (Abandoned(abandon)) {
    loop_ = {};
    clip_ = nullptr;
    done_ = true;
  }
  return !done_;
}

void MusicSynthesis::RenderSection(std::size_t section, const std::atomic<bool>* abandon) {
  const int steps = music_.SectionSteps();
  const int firstStep = static_cast<int>(section) * steps;
  const double samplesPerStep = static_cast<double>(sectionFrames_) / steps;
  const double secondsPerStep = music_.SecondsPerStep();
  // Where this section's notes may ring on into: the whole loop, or the section alone.
  const std::size_t regionFrames = straight_ ? sectionFrames_ * sections_ : sectionFrames_;
  float* region = loop_.data() + (straight_ ? 0 : section * sectionFrames_ * 2);
  const std::size_t sectionStart = straight_ ? section * sectionFrames_ : 0;
  for (const MusicPart& part : music_.parts) {
    // Equal loudness across the field: cos and sin of the position.
    const float angle =
        (std::clamp(part.pan, -1.0F, 1.0F) + 1.0F) * std::numbers::pi_v<float> / 4.0F;
    const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
    for (std::size_t n = 0; n < part.notes.size() && !Abandoned(abandon); ++n) {
      const NoteEvent& note = part.notes[n];
      if (note.step < firstStep || note.step >= firstStep + steps) {
        continue;
      }
      const auto noteStart = static_cast<std::size_t>(
          std::max(0.0, std::round((note.step - firstStep) * samplesPerStep)));
      for (std::size_t layer = 0; layer < part.instrument.size(); ++layer) {
        const ToneRecipe& tone = part.instrument[layer];
        ToneContext context;
        context.pitchScale = note.pitch;
        context.noteSeconds = static_cast<float>(note.lengthSteps * secondsPerStep);
        context.velocity = note.velocity * part.gain;
        context.seed = NoiseSeed(part.name, n * 16 + layer);
        const auto toneStart = static_cast<std::size_t>(
            std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
        const std::vector<float> samples =
            WithEcho(RenderTone(tone, context), part, samplesPerStep);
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
  }
}

void MusicSynthesis::Master() {
  mastering::RemoveLoopDcOffset(loop_, 0, 2);
  mastering::RemoveLoopDcOffset(loop_, 1, 2);
  mastering::NormalisePeak(loop_, music_.peakDb);
  std::vector<std::int16_t> samples = mastering::ToInt16(loop_);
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
