#include "engine/audio/synth/SoundSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// Repeats quieter than this are left out.
constexpr float kFaintestEcho = 0.05F;
constexpr int kMostEchoes = 6;
// Soft edges: a click-free start and end, whatever the layers do.
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.008;

int EchoCount(const EchoSettings& echo) {
  if (echo.delay <= 0.0F || echo.mix <= 0.0F) {
    return 0;
  }
  int count = 0;
  for (float level = echo.mix; level >= kFaintestEcho && count < kMostEchoes;
       level *= echo.feedback) {
    ++count;
  }
  return count;
}

double DrySeconds(const SoundRecipe& sound) {
  double end = 0.0;
  const ToneContext context;
  for (const ToneRecipe& tone : sound.tones) {
    end = std::max(
        end, tone.start + static_cast<double>(ToneSampleCount(tone, context)) / kSynthSampleRate);
  }
  return end;
}

std::size_t DryFrameCount(const SoundRecipe& sound) {
  return static_cast<std::size_t>(std::round(DrySeconds(sound) * kSynthSampleRate));
}

std::size_t EchoStep(const SoundRecipe& sound) {
  return static_cast<std::size_t>(std::round(sound.echo.delay * kSynthSampleRate));
}

}  // namespace

std::uint32_t NoiseSeed(std::string_view name, std::size_t layer) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  }
  hash = (hash ^ static_cast<std::uint32_t>(layer + 1)) * 16777619U;
  return hash != 0 ? hash : 1U;
}

double SoundDuration(const SoundRecipe& sound) {
  return DrySeconds(sound) + EchoCount(sound.echo) * static_cast<double>(sound.echo.delay);
}

std::size_t SoundFrameCount(const SoundRecipe& sound) {
  return DryFrameCount(sound) + static_cast<std::size_t>(EchoCount(sound.echo)) * EchoStep(sound);
}

std::shared_ptr<const AudioClip> SynthesiseSound(const SoundRecipe& sound) {
  const std::size_t dryCount = DryFrameCount(sound);
  const int echoes = EchoCount(sound.echo);
  const std::size_t echoStep = EchoStep(sound);
  std::vector<float> dry(dryCount, 0.0F);
  for (std::size_t layer = 0; layer < sound.tones.size(); ++layer) {
    const ToneRecipe& tone = sound.tones[layer];
    ToneContext context;
    context.seed = NoiseSeed(sound.name, layer);
    const std::vector<float> samples = RenderTone(tone, context);
    const auto offset = static_cast<std::size_t>(
        std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
    for (std::size_t i = 0; i < samples.size() && offset + i < dry.size(); ++i) {
      dry[offset + i] += samples[i];
    }
  }
  std::vector<float> mix(dryCount + static_cast<std::size_t>(echoes) * echoStep, 0.0F);
  std::copy(dry.begin(), dry.end(), mix.begin());
  float level = sound.echo.mix;
  for (int echo = 1; echo <= echoes; ++echo, level *= sound.echo.feedback) {
    const std::size_t offset = static_cast<std::size_t>(echo) * echoStep;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      mix[offset + i] += level * dry[i];
    }
  }
  mastering::BlockDrift(mix);
  mastering::FadeEdges(mix, static_cast<std::size_t>(kFadeInSeconds * kSynthSampleRate),
                       static_cast<std::size_t>(kFadeOutSeconds * kSynthSampleRate));
  mastering::CentreOnZero(mix);
  mastering::NormalisePeak(mix, sound.peakDb);
  return AudioClip::FromInt16(sound.name, 1, kSynthSampleRate, mastering::ToInt16(mix));
}

}  // namespace skyhop
