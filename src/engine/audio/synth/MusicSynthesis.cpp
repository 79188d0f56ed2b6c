#include "engine/audio/synth/MusicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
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

// How many times more of each kind of work than of a tone's samples fits in a piece.
constexpr std::size_t kMixPerTone = 8;          // frames of a dry note mixed into the loop
constexpr std::size_t kClearPerTone = 16;       // samples of the loop cleared
constexpr std::size_t kMasterPerTone = 32;      // samples of a mastering pass
constexpr std::size_t kMusicRoundPerTone = 16;  // samples rounded to 16 bits

bool Abandoned(const std::atomic<bool>* abandon) {
  return abandon != nullptr && abandon->load(std::memory_order_relaxed);
}

// The repeats of a part's echo: the echo is linear, so each note may carry its own repeats and
// the sum is the part's echo.
int EchoRepeats(const MusicPart& part) {
  return part.echoFeedback > 0.0F
             ? std::clamp(
                   static_cast<int>(std::ceil(std::log(kEchoFloor) / std::log(part.echoFeedback))) +
                       1,
                   1, kMostEchoRepeats)
             : 1;
}

}  // namespace

MusicSynthesis::MusicSynthesis(MusicRecipe music, std::size_t pieceSamples)
    : music_(std::move(music)), piece_(std::max<std::size_t>(pieceSamples, 1)) {
  sectionFrames_ = SectionFrameCount(music_);
  const std::string letters = music_.SectionLetters();
  sections_ = letters.size();
  straight_ = music_.form.size() <= letters.size();
  if (sectionFrames_ == 0) {
    work_.Add(1, 1, [this](std::size_t, std::size_t) {
      clip_ = AudioClip::FromInt16(music_.name, 2, kSynthSampleRate, {});
      done_ = true;
    });
    return;
  }
  // The loop's memory is cleared a stretch at a time too: it runs to megabytes.
  const std::size_t samples = sectionFrames_ * 2 * sections_;
  work_.Add(samples, ChunkedWork::Times(piece_, kClearPerTone),
            [this, samples](std::size_t first, std::size_t last) {
              if (first == 0) {
                loop_.reserve(samples);
              }
              loop_.resize(last, 0.0F);
            });
  work_.Add(1, 1, [this](std::size_t, std::size_t) { AddSection(0); });
}

MusicSynthesis::~MusicSynthesis() = default;

bool MusicSynthesis::Step(const std::atomic<bool>* abandon) {
  if (next_ < sections_) {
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
  work_.RunChunk();
  if (Abandoned(abandon)) {
    Abandon();
  }
  return !done_;
}

void MusicSynthesis::Abandon() {
  work_.Clear();
  layer_ = {};
  loop_ = {};
  mastered_ = {};
  clip_ = nullptr;
  done_ = true;
}

// Queues the notes that start in `section`, part by part, then what follows it.
void MusicSynthesis::AddSection(std::size_t section) {
  const int steps = music_.SectionSteps();
  const int firstStep = static_cast<int>(section) * steps;
  for (const MusicPart& part : music_.parts) {
    for (std::size_t n = 0; n < part.notes.size(); ++n) {
      if (part.notes[n].step >= firstStep && part.notes[n].step < firstStep + steps) {
        AddNote(section, part, n);
      }
    }
  }
  work_.Add(1, 1, [this, section](std::size_t, std::size_t) {
    next_ = section + 1;
    if (next_ < sections_) {
      AddSection(next_);
    } else {
      AddMastering();
    }
  });
}

void MusicSynthesis::AddNote(std::size_t section, const MusicPart& part, std::size_t n) {
  const int steps = music_.SectionSteps();
  const int firstStep = static_cast<int>(section) * steps;
  const double samplesPerStep = static_cast<double>(sectionFrames_) / steps;
  const double secondsPerStep = music_.SecondsPerStep();
  // Where this section's notes may ring on into: the whole loop, or the section alone.
  const std::size_t regionFrames = straight_ ? sectionFrames_ * sections_ : sectionFrames_;
  const std::size_t regionOffset = straight_ ? 0 : section * sectionFrames_ * 2;
  const std::size_t sectionStart = straight_ ? section * sectionFrames_ : 0;
  // Equal loudness across the field: cos and sin of the position.
  const float angle = (std::clamp(part.pan, -1.0F, 1.0F) + 1.0F) * std::numbers::pi_v<float> / 4.0F;
  const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
  const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
  const NoteEvent& note = part.notes[n];
  const auto noteStart =
      static_cast<std::size_t>(std::max(0.0, std::round((note.step - firstStep) * samplesPerStep)));
  const auto delay = static_cast<std::size_t>(std::round(part.echoSteps * samplesPerStep));
  const bool echoes = delay != 0 && part.echoMix > 0.0F;
  const int repeats = echoes ? EchoRepeats(part) : 0;
  for (std::size_t layer = 0; layer < part.instrument.size(); ++layer) {
    const ToneRecipe& tone = part.instrument[layer];
    ToneContext context;
    context.pitchScale = note.pitch;
    context.noteSeconds = static_cast<float>(note.lengthSteps * secondsPerStep);
    context.velocity = note.velocity * part.gain;
    context.seed = NoiseSeed(part.name, n * 16 + layer);
    const std::size_t count = ToneSampleCount(tone, context);
    if (count == 0) {
      continue;
    }
    const auto toneStart = static_cast<std::size_t>(
        std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
    const std::size_t wetFrames = count + static_cast<std::size_t>(repeats) * delay;
    work_.Add(1, 1, [=, this, &part, &tone](std::size_t, std::size_t) {
      Layer& made = layer_;
      made.tone.emplace(tone, context);
      made.dry.resize(count);
      made.wetFrames = wetFrames;
      made.delay = delay;
      made.echoGains.clear();
      float gain = part.echoMix;
      for (int k = 1; k <= repeats; ++k, gain *= part.echoFeedback) {
        made.echoGains.push_back(gain);
      }
      made.region = loop_.data() + regionOffset;
      made.regionFrames = regionFrames;
      made.start = (sectionStart + noteStart + toneStart) % regionFrames;
      made.left = left;
      made.right = right;
    });
    work_.Add(count, piece_, [this](std::size_t first, std::size_t last) {
      layer_.tone->Render(std::span<float>(layer_.dry).subspan(first, last - first));
    });
    work_.Add(wetFrames,
              ChunkedWork::Times(piece_, kMixPerTone) / static_cast<std::size_t>(repeats + 1),
              [this](std::size_t first, std::size_t last) { MixLayer(first, last); });
  }
}

// The layer's samples [first, last) with their echo, into the loop. Each sample adds its
// repeats in the order the whole note's echo would, so the sums round the same.
void MusicSynthesis::MixLayer(std::size_t first, std::size_t last) {
  Layer& made = layer_;
  const std::vector<float>& dry = made.dry;
  const std::size_t n = dry.size();
  std::vector<float>& wet = made.wet;
  wet.assign(last - first, 0.0F);
  if (first < n) {
    std::copy(dry.begin() + static_cast<std::ptrdiff_t>(first),
              dry.begin() + static_cast<std::ptrdiff_t>(std::min(last, n)), wet.begin());
  }
  for (std::size_t k = 1; k <= made.echoGains.size(); ++k) {
    // The repeat's samples that fall in [first, last): those of dry [from - shift, to - shift).
    const std::size_t shift = k * made.delay;
    const std::size_t from = std::max(first, shift);
    const std::size_t to = std::min(last, shift + n);
    const float gain = made.echoGains[k - 1];
    for (std::size_t j = from; j < to; ++j) {
      wet[j - first] += gain * dry[j - shift];
    }
  }
  std::size_t at = (made.start + first) % made.regionFrames;
  for (const float sample : wet) {
    made.region[2 * at] += made.left * sample;
    made.region[2 * at + 1] += made.right * sample;
    if (++at == made.regionFrames) {
      at = 0;
    }
  }
}

void MusicSynthesis::AddMastering() {
  layer_ = {};
  const std::size_t frames = loop_.size() / 2;
  const std::size_t chunk = ChunkedWork::Times(piece_, kMasterPerTone / 2);
  const std::span<float> loop(loop_);
  // Each channel's offset out: a constant shift keeps the loop seamless.
  for (std::size_t channel = 0; channel < 2; ++channel) {
    work_.Add(frames, chunk, [this, loop, channel](std::size_t first, std::size_t last) {
      if (first == 0) {
        sum_ = 0.0;
      }
      mastering::SumChannel(loop.subspan(2 * first, 2 * (last - first)), channel, 2, sum_);
    });
    work_.Add(frames, chunk, [this, loop, channel, frames](std::size_t first, std::size_t last) {
      if (first == 0) {
        shift_ = static_cast<float>(sum_ / static_cast<double>(frames));
      }
      mastering::OffsetChannel(loop.subspan(2 * first, 2 * (last - first)), channel, 2, shift_);
    });
  }
  work_.Add(loop.size(), ChunkedWork::Times(chunk, 2),
            [this, loop](std::size_t first, std::size_t last) {
              peak_ = mastering::Peak(loop.subspan(first, last - first), first == 0 ? 0.0F : peak_);
            });
  work_.Add(loop.size(), ChunkedWork::Times(chunk, 2),
            [this, loop](std::size_t first, std::size_t last) {
              if (first == 0) {
                gain_ = mastering::PeakGain(peak_, music_.peakDb);
                mastered_.reserve(loop.size());
              }
              if (gain_) {
                mastering::Scale(loop.subspan(first, last - first), *gain_);
              }
            });
  work_.Add(loop.size(), ChunkedWork::Times(piece_, kMusicRoundPerTone),
            [this, loop](std::size_t first, std::size_t last) {
              const std::vector<std::int16_t> rounded =
                  mastering::ToInt16(loop.subspan(first, last - first));
              mastered_.insert(mastered_.end(), rounded.begin(), rounded.end());
            });
  work_.Add(1, 1, [this](std::size_t, std::size_t) { Finish(); });
}

void MusicSynthesis::Finish() {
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
