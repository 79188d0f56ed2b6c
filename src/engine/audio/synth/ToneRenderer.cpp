#include "engine/audio/synth/ToneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/StateVariableFilter.h"

namespace skyhop {

namespace {

constexpr double kRate = kSynthSampleRate;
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

std::size_t ToneSampleCount(const ToneRecipe& tone, const ToneContext& context) {
  const float seconds = tone.length > 0.0F ? tone.length : context.noteSeconds + tone.release;
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}

std::vector<float> RenderTone(const ToneRecipe& tone, const ToneContext& context) {
  const std::size_t count = ToneSampleCount(tone, context);
  std::vector<float> samples(count, 0.0F);
  if (count == 0) {
    return samples;
  }
  Oscillator main(tone.waveform, tone.pulseWidth, context.seed);
  Oscillator twin(tone.waveform, tone.pulseWidth, context.seed * 2654435761U + 1U, 0.25);
  Oscillator chance(Waveform::Noise, 0.5F, context.seed * 40503U + 7U);
  StateVariableFilter filter(tone.filter.kind);
  const bool filtered = tone.filter.kind != FilterKind::None;
  const float rollOffHz = RollOffFor(tone.waveform);
  StateVariableFilter rollOff(rollOffHz > 0.0F ? FilterKind::LowPass : FilterKind::None);
  rollOff.Tune(rollOffHz > 0.0F ? rollOffHz : 1000.0F, kRollOffQ);
  const double twinRatio = std::pow(2.0, tone.detune / 1200.0);
  const bool hasTwin = tone.detune != 0.0F && tone.waveform != Waveform::Noise;

  const auto attackSamples = static_cast<float>(std::max(1.0, tone.attack * kRate));
  const auto releaseSamples = static_cast<float>(std::max(1.0, tone.release * kRate));
  const double decayStep = tone.decay > 0.0F ? std::exp(-1.0 / (tone.decay * kRate)) : 1.0;
  double decayLevel = 1.0;
  const float sustain = tone.decay > 0.0F ? std::clamp(tone.sustain, 0.0F, 1.0F) : 1.0F;
  const float level = tone.gain * context.velocity;

  int grainLeft = 0;
  int grainLength = 1;
  float grainLevel = 0.0F;
  const float grainChance = tone.grainRate / static_cast<float>(kRate);

  const double total = static_cast<double>(count);
  // The glide as a constant ratio a sample: no power function in the loop.
  double glidingPitch = tone.pitchFrom * context.pitchScale;
  const double glideStep =
      tone.pitchFrom > 0.0F && tone.pitchTo > 0.0F && tone.pitchFrom != tone.pitchTo
          ? std::pow(static_cast<double>(tone.pitchTo) / tone.pitchFrom, 1.0 / total)
          : 1.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double fraction = static_cast<double>(i) / total;
    const double seconds = static_cast<double>(i) / kRate;
    double pitch = glidingPitch;
    glidingPitch *= glideStep;
    if (tone.vibratoDepth != 0.0F) {
      pitch *= std::exp2(tone.vibratoDepth * SineOfCycles(tone.vibratoRate * seconds) / 12.0);
    }
    const double cycles = pitch / kRate;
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
        grainLength = std::max(1, static_cast<int>(span * static_cast<float>(kRate)));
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
    samples[i] = value * envelope * level;
  }
  return samples;
}

}  // namespace skyhop
