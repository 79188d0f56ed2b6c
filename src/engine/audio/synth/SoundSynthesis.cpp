#include "engine/audio/synth/SoundSynthesis.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// Soft edges: a click-free start and end, whatever the layers do.
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.008;

// How many times more of each kind of work than of a tone's samples fits in a piece.
constexpr std::size_t kEchoPerTone = 32;        // samples of a repeat added
constexpr std::size_t kDriftPerTone = 16;       // samples through the drift blocker
constexpr std::size_t kArchPerTone = 2;         // samples of the offset's sine arch
constexpr std::size_t kPeakPerTone = 32;        // samples searched for the peak, or scaled
constexpr std::size_t kSoundRoundPerTone = 16;  // samples rounded to 16 bits

}  // namespace

SoundSynthesis::SoundSynthesis(SoundRecipe sound, std::size_t pieceSamples)
    : sound_(std::move(sound)) {
  const std::size_t piece = std::max<std::size_t>(pieceSamples, 1);
  const std::size_t dryCount = DryFrameCount(sound_);
  const int echoes = EchoCount(sound_.echo);
  const std::size_t echoStep = EchoStepFrames(sound_);
  const std::size_t mixCount = dryCount + static_cast<std::size_t>(echoes) * echoStep;
  work_.Add(1, 1, [this, dryCount](std::size_t, std::size_t) { dry_.assign(dryCount, 0.0F); });
  for (std::size_t layer = 0; layer < sound_.tones.size(); ++layer) {
    const ToneRecipe& tone = sound_.tones[layer];
    ToneContext context;
    context.seed = NoiseSeed(sound_.name, layer);
    const auto offset = static_cast<std::size_t>(
        std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
    // What falls past the end of the dry part is never heard.
    const std::size_t heard =
        offset < dryCount ? std::min(ToneSampleCount(tone, context), dryCount - offset) : 0;
    work_.Add(heard, piece, [this, &tone, context, offset](std::size_t first, std::size_t last) {
      if (first == 0) {
        tone_.emplace(tone, context);
      }
      toneSamples_.resize(last - first);
      tone_->Render(toneSamples_);
      for (std::size_t i = first; i < last; ++i) {
        dry_[offset + i] += toneSamples_[i - first];
      }
    });
  }
  work_.Add(1, 1, [this, mixCount](std::size_t, std::size_t) {
    tone_.reset();
    toneSamples_ = {};
    mix_.assign(mixCount, 0.0F);
    std::copy(dry_.begin(), dry_.end(), mix_.begin());
  });
  float level = sound_.echo.mix;
  for (int echo = 1; echo <= echoes; ++echo, level *= sound_.echo.feedback) {
    const std::size_t offset = static_cast<std::size_t>(echo) * echoStep;
    work_.Add(dryCount, ChunkedWork::Times(piece, kEchoPerTone),
              [this, offset, level](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i) {
                  mix_[offset + i] += level * dry_[i];
                }
              });
  }
  work_.Add(mixCount, ChunkedWork::Times(piece, kDriftPerTone),
            [this](std::size_t first, std::size_t last) {
              mastering::BlockDrift(std::span<float>(mix_).subspan(first, last - first), drift_);
            });
  work_.Add(1, 1, [this](std::size_t, std::size_t) {
    dry_ = {};
    mastering::FadeEdges(mix_, static_cast<std::size_t>(kFadeInSeconds * kSynthSampleRate),
                         static_cast<std::size_t>(kFadeOutSeconds * kSynthSampleRate));
  });
  // Fewer than three samples have no arch to take an offset out along.
  const std::size_t centred = mixCount >= 3 ? mixCount : 0;
  work_.Add(centred, ChunkedWork::Times(piece, kArchPerTone),
            [this](std::size_t first, std::size_t last) {
              mastering::SumCentreOffset(mix_, first, last, sum_, archSum_);
            });
  work_.Add(centred, ChunkedWork::Times(piece, kArchPerTone),
            [this](std::size_t first, std::size_t last) {
              mastering::RemoveCentreOffset(mix_, first, last, sum_ / archSum_);
            });
  work_.Add(mixCount, ChunkedWork::Times(piece, kPeakPerTone),
            [this](std::size_t first, std::size_t last) {
              peak_ =
                  mastering::Peak(std::span<const float>(mix_).subspan(first, last - first), peak_);
            });
  work_.Add(mixCount, ChunkedWork::Times(piece, kPeakPerTone),
            [this](std::size_t first, std::size_t last) {
              if (first == 0) {
                gain_ = mastering::PeakGain(peak_, sound_.peakDb);
              }
              if (gain_) {
                mastering::Scale(std::span<float>(mix_).subspan(first, last - first), *gain_);
              }
            });
  work_.Add(mixCount, ChunkedWork::Times(piece, kSoundRoundPerTone),
            [this](std::size_t first, std::size_t last) {
              const std::vector<std::int16_t> chunk =
                  mastering::ToInt16(std::span<const float>(mix_).subspan(first, last - first));
              rounded_.insert(rounded_.end(), chunk.begin(), chunk.end());
            });
  work_.Add(1, 1, [this](std::size_t, std::size_t) {
    mix_ = {};
    clip_ = AudioClip::FromInt16(sound_.name, 1, kSynthSampleRate, std::move(rounded_));
  });
}

SoundSynthesis::~SoundSynthesis() = default;

bool SoundSynthesis::StepPiece() {
  work_.RunChunk();
  return !work_.Empty();
}

}  // namespace skyhop
