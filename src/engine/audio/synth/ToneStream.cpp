#include "engine/audio/synth/ToneStream.h"

#include <algorithm>
#include <cmath>

namespace skyhop {

namespace {

constexpr double kStreamRate = kSynthSampleRate;
// The filter follows its sweep in steps this many samples long: smooth to the ear, and the
// tangent it needs is not free.
constexpr std::size_t kFilterRetuneSamples = 32;
// A crackle grain lasts between these, in seconds.
constexpr float kGrainShortest = 0.001F;
constexpr float kGrainLongest = 0.006F;
// Between grains a crackle keeps a little of its noise, so it reads as one sound.
constexpr float kGrainFloor = 0.3F;
// A gentle two-pole roll-off on every rich voice, the recipe's own filter aside: noise keeps
// the sizzle of a hat without the hiss of static, and the harmonics of a bright tone thin out
// well before they would fold back from the Nyquist limit.
constexpr float kNoiseRollOffHz = 9000.0F;
constexpr float kToneRollOffHz = 11000.0F;
constexpr float kRollOffQ = 0.6F;

float RollOffFor(Waveform waveform) {
  switch (waveform) {
    case Waveform::Sine:
      return 0.0F;
    case Waveform::Noise:
      return kNoiseRollOffHz;
    case Waveform::Triangle:
    case Waveform::Square:
    case Waveform::Saw:
      break;
  }
  return kToneRollOffHz;
}

// x^(fraction) glide from `from` to `to`; a zero or negative end falls back to a straight hold.
double Glide(double from, double to, double fraction) {
  if (from <= 0.0 || to <= 0.0) {
    return from;
  }
  return from * std::pow(to / from, fraction);
}

// Smooth 0 to 1 ramp, flat at both ends.
float Ease(float x) {
  const float t = std::clamp(x, 0.0F, 1.0F);
  return t * t * (3.0F - 2.0F * t);
}

}  // namespace

ToneStream::ToneStream(const ToneRecipe& tone, const ToneContext& context)
    : tone_(tone),
      count_(ToneSampleCount(tone, context)),
      main_(tone.waveform, tone.pulseWidth, context.seed),
      twin_(tone.waveform, tone.pulseWidth, context.seed * 2654435761U + 1U, 0.25),
      chance_(Waveform::Noise, 0.5F, context.seed * 40503U + 7U),
      filter_(tone.filter.kind),
      filtered_(tone.filter.kind != FilterKind::None),
      rollOffHz_(RollOffFor(tone.waveform)),
      rollOff_(rollOffHz_ > 0.0F ? FilterKind::LowPass : FilterKind::None),
      twinRatio_(std::pow(2.0, tone.detune / 1200.0)),
      hasTwin_(tone.detune != 0.0F && tone.waveform != Waveform::Noise),
      attackSamples_(static_cast<float>(std::max(1.0, tone.attack * kStreamRate))),
      releaseSamples_(static_cast<float>(std::max(1.0, tone.release * kStreamRate))),
      decayStep_(tone.decay > 0.0F ? std::exp(-1.0 / (tone.decay * kStreamRate)) : 1.0),
      sustain_(tone.decay > 0.0F ? std::clamp(tone.sustain, 0.0F, 1.0F) : 1.0F),
      level_(tone.gain * context.velocity),
      grainChance_(tone.grainRate / static_cast<float>(kStreamRate)),
      // The glide as a constant ratio a sample: no power function in the loop.
      glidingPitch_(tone.pitchFrom * context.pitchScale),
      glideStep_(tone.pitchFrom > 0.0F && tone.pitchTo > 0.0F && tone.pitchFrom != tone.pitchTo
                     ? std::pow(static_cast<double>(tone.pitchTo) / tone.pitchFrom,
                                1.0 / static_cast<double>(count_))
                     : 1.0) {
  rollOff_.Tune(rollOffHz_ > 0.0F ? rollOffHz_ : 1000.0F, kRollOffQ);
}

void ToneStream::Render(std::span<float> out) {
  // The state in locals while the loop runs: written through `out`, members could alias it.
  const ToneRecipe& tone = tone_;
  Oscillator main = main_;
  Oscillator twin = twin_;
  Oscillator chance = chance_;
  StateVariableFilter filter = filter_;
  StateVariableFilter rollOff = rollOff_;
  const bool filtered = filtered_;
  const float rollOffHz = rollOffHz_;
  const double twinRatio = twinRatio_;
  const bool hasTwin = hasTwin_;
  const float attackSamples = attackSamples_;
  const float releaseSamples = releaseSamples_;
  const double decayStep = decayStep_;
  double decayLevel = decayLevel_;
  const float sustain = sustain_;
  const float level = level_;
  int grainLeft = grainLeft_;
  int grainLength = grainLength_;
  float grainLevel = grainLevel_;
  const float grainChance = grainChance_;
  double glidingPitch = glidingPitch_;
  const double glideStep = glideStep_;
  const std::size_t count = count_;
  const double total = static_cast<double>(count);
  const std::size_t begin = next_;
  const std::size_t end = begin + std::min(out.size(), Left());
  for (std::size_t i = begin; i < end; ++i) {
    const double fraction = static_cast<double>(i) / total;
    const double seconds = static_cast<double>(i) / kStreamRate;
    double pitch = glidingPitch;
    glidingPitch *= glideStep;
    if (tone.vibratoDepth != 0.0F) {
      pitch *= std::exp2(tone.vibratoDepth * SineOfCycles(tone.vibratoRate * seconds) / 12.0);
    }
    const double cycles = pitch / kStreamRate;
    float value = main.Next(cycles);
    if (hasTwin) {
      value = 0.5F * (value + twin.Next(cycles * twinRatio));
    }
    if (filtered) {
      if (i % kFilterRetuneSamples == 0) {
        filter.Tune(
            static_cast<float>(Glide(tone.filter.cutoffFrom, tone.filter.cutoffTo, fraction)),
            tone.filter.resonance);
      }
      value = filter.Process(value);
    }
    if (tone.grainRate > 0.0F) {
      if (grainLeft <= 0 && chance.NextRandom() < grainChance) {
        const float span = kGrainShortest + (kGrainLongest - kGrainShortest) * chance.NextRandom();
        grainLength = std::max(1, static_cast<int>(span * static_cast<float>(kStreamRate)));
        grainLeft = grainLength;
        grainLevel = 0.4F + 0.6F * chance.NextRandom();
      }
      float gate = kGrainFloor;
      if (grainLeft > 0) {
        gate += grainLevel * static_cast<float>(grainLeft) / static_cast<float>(grainLength);
        --grainLeft;
      }
      value *= gate;
    }
    if (tone.tremoloDepth > 0.0F) {
      value *= 1.0F - tone.tremoloDepth * (0.5F + 0.5F * SineOfCycles(tone.tremoloRate * seconds));
    }
    // Last, so that the edges of crackle grains are rounded too.
    if (rollOffHz > 0.0F) {
      value = rollOff.Process(value);
    }
    const auto index = static_cast<float>(i);
    float envelope = static_cast<float>(sustain + (1.0 - sustain) * decayLevel);
    if (index < attackSamples) {
      envelope *= Ease(index / attackSamples);
    } else {
      decayLevel *= decayStep;
    }
    const auto remaining = static_cast<float>(count - 1 - i);
    if (remaining < releaseSamples) {
      envelope *= Ease(remaining / releaseSamples);
    }
    out[i - begin] = value * envelope * level;
  }
  main_ = main;
  twin_ = twin;
  chance_ = chance;
  filter_ = filter;
  rollOff_ = rollOff;
  decayLevel_ = decayLevel;
  grainLeft_ = grainLeft;
  grainLength_ = grainLength;
  grainLevel_ = grainLevel;
  glidingPitch_ = glidingPitch;
  next_ = end;
}

}  // namespace skyhop
