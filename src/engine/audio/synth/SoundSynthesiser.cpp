#include "engine/audio/synth/SoundSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SoundSynthesis.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// Repeats quieter than this are left out.
constexpr float kFaintestEcho = 0.05F;
constexpr int kMostEchoes = 6;

double DrySeconds(const SoundRecipe& sound) {
  double end = 0.0;
  const ToneContext context;
  for (const ToneRecipe& tone : sound.tones) {
    end = std::max(
        end, tone.start + static_cast<double>(ToneSampleCount(tone, context)) / kSynthSampleRate);
  }
  return end;
}

}  // namespace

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

std::size_t DryFrameCount(const SoundRecipe& sound) {
  return static_cast<std::size_t>(std::round(DrySeconds(sound) * kSynthSampleRate));
}

std::size_t EchoStepFrames(const SoundRecipe& sound) {
  return static_cast<std::size_t>(std::round(sound.echo.delay * kSynthSampleRate));
}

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
  return DryFrameCount(sound) +
         static_cast<std::size_t>(EchoCount(sound.echo)) * EchoStepFrames(sound);
}

std::shared_ptr<const AudioClip> SynthesiseSound(const SoundRecipe& sound) {
  SoundSynthesis synthesis(sound);
  while (synthesis.StepPiece()) {
  }
  return synthesis.Clip();
}

}  // namespace skyhop
