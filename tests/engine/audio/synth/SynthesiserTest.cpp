#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "support/ClipAnalysis.h"

namespace skyhop {
namespace {

using testing_support::Measure;

ToneRecipe Tone(Waveform waveform, float length, float pitchFrom = 440.0F, float pitchTo = 440.0F) {
  ToneRecipe tone;
  tone.waveform = waveform;
  tone.length = length;
  tone.pitchFrom = pitchFrom;
  tone.pitchTo = pitchTo;
  return tone;
}

SoundRecipe OneTone(ToneRecipe tone) {
  SoundRecipe sound;
  sound.name = "test";
  sound.tones.push_back(tone);
  return sound;
}

// Zero crossings a second over part of a mono clip (from and to as shares of its length).
double CrossingRate(const AudioClip& clip, double from, double to) {
  const auto samples = clip.Int16Samples();
  const auto first = static_cast<std::size_t>(from * static_cast<double>(samples.size()));
  const auto last = static_cast<std::size_t>(to * static_cast<double>(samples.size()));
  int crossings = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    crossings += (samples[i] < 0) != (samples[i - 1] < 0) ? 1 : 0;
  }
  return crossings / (static_cast<double>(last - first) / clip.SampleRate());
}

TEST(SynthesiserTest, ASineSoundsAtItsPitchAndIsAsLongAsItsTone) {
  const auto clip = SynthesiseSound(OneTone(Tone(Waveform::Sine, 0.5F)));
  EXPECT_NEAR(clip->Duration(), 0.5, 1e-4);
  EXPECT_NEAR(CrossingRate(*clip, 0.1, 0.9), 880.0, 10.0);  // two crossings a cycle
}

TEST(SynthesiserTest, AGlideRisesFromItsFirstPitchToItsLast) {
  const auto clip = SynthesiseSound(OneTone(Tone(Waveform::Sine, 0.5F, 400.0F, 1600.0F)));
  EXPECT_NEAR(CrossingRate(*clip, 0.0, 0.1), 2 * 400 * std::pow(4.0, 0.05), 40.0);
  EXPECT_NEAR(CrossingRate(*clip, 0.9, 1.0), 2 * 400 * std::pow(4.0, 0.95), 120.0);
}

TEST(SynthesiserTest, ALowPassTakesTheBrightnessOutOfNoise) {
  ToneRecipe noise = Tone(Waveform::Noise, 0.3F);
  const auto open = SynthesiseSound(OneTone(noise));
  noise.filter.kind = FilterKind::LowPass;
  noise.filter.cutoffFrom = noise.filter.cutoffTo = 400.0F;
  const auto filtered = SynthesiseSound(OneTone(noise));
  EXPECT_GT(CrossingRate(*open, 0.1, 0.9), 15000.0);
  EXPECT_LT(CrossingRate(*filtered, 0.1, 0.9), 1500.0);
}

TEST(SynthesiserTest, TheSameRecipeGivesTheSameSamplesNoiseIncluded) {
  ToneRecipe crackle = Tone(Waveform::Noise, 0.2F);
  crackle.grainRate = 300.0F;
  const SoundRecipe sound = OneTone(crackle);
  const auto first = SynthesiseSound(sound);
  const auto second = SynthesiseSound(sound);
  ASSERT_EQ(first->FrameCount(), second->FrameCount());
  const auto a = first->Int16Samples();
  const auto b = second->Int16Samples();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST(SynthesiserTest, AnEchoAddsItsRepeatsToTheLength) {
  SoundRecipe sound = OneTone(Tone(Waveform::Sine, 0.1F));
  sound.echo = {.delay = 0.1F, .feedback = 0.5F, .mix = 0.3F};
  // Repeats at 0.3, 0.15 and 0.075 of the sound; fainter ones are left out.
  EXPECT_NEAR(SoundDuration(sound), 0.4, 1e-6);
  EXPECT_NEAR(SynthesiseSound(sound)->Duration(), 0.4, 1e-3);
}

TEST(LoopSequencerTest, ANoteRingingPastTheEndIsHeardAtTheStartAndTheLoopHasNoSeam) {
  MusicRecipe music;
  music.name = "loop";
  music.bpm = 120.0F;  // 16 steps of 0.125 s: a 2 s loop
  music.totalSteps = 16;
  MusicPart part;
  part.name = "held";
  ToneRecipe held = Tone(Waveform::Sine, 0.0F, 1.0F, 1.0F);  // as long as the note
  held.release = 0.2F;
  part.instrument.push_back(held);
  part.notes.push_back({.step = 12, .lengthSteps = 8.0F, .pitch = 330.0F});  // 1.5 s to 2.5 s
  music.parts.push_back(part);
  const auto clip = SynthesiseMusic(music);
  ASSERT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Duration(), 2.0, 1e-4);
  const auto samples = clip->Int16Samples();
  const auto loudest = [&](std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
  };
  const std::size_t rate = static_cast<std::size_t>(clip->SampleRate());
  EXPECT_GT(loudest(0, rate / 4), 8000);        // the tail folded over the start
  EXPECT_LT(loudest(rate * 3 / 4, rate), 100);  // silence between the tail and the note
  for (const auto& channel : Measure(*clip)) {
    EXPECT_LE(channel.loopStep, channel.largestStep);
  }
}

}  // namespace
}  // namespace skyhop
