#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/SoundSynthesis.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/audio/synth/ToneRenderer.h"
#include "engine/audio/synth/ToneStream.h"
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
  // Noise is never full-band (a gentle roll-off sits near 9 kHz), but still bright.
  EXPECT_GT(CrossingRate(*open, 0.1, 0.9), 8000.0);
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

TEST(LoopSequencerTest, AFormPlaysEachSectionWhereItsLetterStandsAndHoldsItOnce) {
  MusicRecipe music;
  music.name = "form";
  music.bpm = 120.0F;  // two sections of 16 steps: 2 s each
  music.totalSteps = 32;
  music.form = "AABA";
  MusicPart part;
  part.name = "bridge";
  part.instrument.push_back(Tone(Waveform::Sine, 0.0F, 1.0F, 1.0F));
  part.notes.push_back({.step = 20, .lengthSteps = 4.0F, .pitch = 440.0F});  // B only
  music.parts.push_back(part);
  const auto clip = SynthesiseMusic(music);
  EXPECT_NEAR(clip->Duration(), 8.0, 1e-4);
  EXPECT_EQ(clip->FrameCount(), MusicFrameCount(music));
  const auto rate = static_cast<std::size_t>(clip->SampleRate());
  EXPECT_EQ(clip->Int16Samples().size(), 2 * 2 * 2 * rate) << "two sections held, once each";
  const auto laidOut = AudioClip::LaidOut(clip);
  const auto heard = laidOut->Int16Samples();
  const auto loudest = [&](double from, double to) {
    int peak = 0;
    for (auto i = static_cast<std::size_t>(2 * from * rate);
         i < static_cast<std::size_t>(2 * to * rate); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(heard[i])));
    }
    return peak;
  };
  for (const double section : {0.0, 2.0, 6.0}) {
    EXPECT_LT(loudest(section, section + 2.0), 100) << "A at " << section << " s";
  }
  EXPECT_GT(loudest(4.5, 5.0), 8000) << "the note of B";
}

// Three sections of 2 s, each heard once: "ABC".
MusicRecipe ThreeSections() {
  MusicRecipe music;
  music.name = "straight";
  music.bpm = 120.0F;
  music.totalSteps = 48;
  music.form = "ABC";
  MusicPart part;
  part.name = "held";
  ToneRecipe held = Tone(Waveform::Sine, 0.0F, 1.0F, 1.0F);  // as long as the note
  held.release = 0.2F;
  part.instrument.push_back(held);
  part.notes.push_back({.step = 12, .lengthSteps = 8.0F, .pitch = 330.0F});  // 1.5 s to 2.5 s
  music.parts.push_back(part);
  return music;
}

TEST(LoopSequencerTest, WhenEachSectionPlaysOnceANoteRingingPastOneIsHeardInTheNext) {
  const auto clip = AudioClip::LaidOut(SynthesiseMusic(ThreeSections()));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Duration(), 6.0, 1e-4);
  const auto samples = clip->Int16Samples();
  const auto rate = static_cast<std::size_t>(clip->SampleRate());
  const auto loudest = [&](double from, double to) {
    int peak = 0;
    for (auto i = static_cast<std::size_t>(2 * from * rate);
         i < static_cast<std::size_t>(2 * to * rate); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
  };
  EXPECT_GT(loudest(2.0, 2.25), 8000) << "the tail at the start of B";
  EXPECT_LT(loudest(0.0, 0.25), 100) << "not folded back over A";
  const std::size_t join = 2 * rate;
  for (std::size_t c = 0; c < 2; ++c) {
    const int step = std::abs(samples[2 * join + c] - samples[2 * (join - 1) + c]);
    EXPECT_LE(step / 32768.0, Measure(*clip)[c].largestStep) << "a click into B";
  }
}

TEST(LoopSequencerTest, MakesOneSectionAStepAndTheClipInTheStepAfterTheLast) {
  MusicSynthesis synthesis(ThreeSections());
  int steps = 0;
  while (synthesis.Step()) {
    ++steps;
    EXPECT_EQ(synthesis.Clip(), nullptr) << "after step " << steps;
  }
  EXPECT_EQ(steps + 1, 4) << "three sections, then the mastering";
  ASSERT_TRUE(synthesis.Done());
  ASSERT_NE(synthesis.Clip(), nullptr);
  const auto whole = SynthesiseMusic(ThreeSections());
  const auto made = synthesis.Clip()->Int16Samples();
  const auto expected = whole->Int16Samples();
  EXPECT_TRUE(std::equal(made.begin(), made.end(), expected.begin(), expected.end()));
}

bool SameSynthSamples(const AudioClip& a, const AudioClip& b) {
  const auto x = a.Int16Samples();
  const auto y = b.Int16Samples();
  return a.Channels() == b.Channels() && std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// The sections of ThreeSections with a note in A whose echo rings on through B and C, a pad in
// B with a filter sweep, and a crackle in C: every kind of work a piece may cut short.
MusicRecipe EchoingSections() {
  MusicRecipe music = ThreeSections();
  MusicPart echo;
  echo.name = "echo";
  echo.instrument.push_back(Tone(Waveform::Saw, 0.0F, 1.0F, 1.0F));
  echo.notes.push_back({.step = 2, .lengthSteps = 2.0F, .pitch = 220.0F});
  echo.echoSteps = 3.0F;
  echo.echoFeedback = 0.8F;
  echo.echoMix = 0.5F;
  music.parts.push_back(echo);
  MusicPart pad;
  pad.name = "pad";
  ToneRecipe swept = Tone(Waveform::Square, 0.0F, 1.0F, 1.0F);
  swept.filter = {.kind = FilterKind::LowPass, .cutoffFrom = 300.0F, .cutoffTo = 3000.0F};
  swept.detune = 7.0F;
  pad.instrument.push_back(swept);
  pad.notes.push_back({.step = 17, .lengthSteps = 12.0F, .pitch = 110.0F});
  music.parts.push_back(pad);
  MusicPart crackle;
  crackle.name = "crackle";
  ToneRecipe grains = Tone(Waveform::Noise, 0.3F);
  grains.grainRate = 200.0F;
  crackle.instrument.push_back(grains);
  crackle.notes.push_back({.step = 40, .lengthSteps = 1.0F, .pitch = 1.0F});
  music.parts.push_back(crackle);
  return music;
}

// Pieces as large as a size goes: each job's work at once.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

int PiecesOf(MusicSynthesis& synthesis) {
  int pieces = 1;
  while (synthesis.StepPiece()) {
    ++pieces;
    EXPECT_EQ(synthesis.Clip(), nullptr) << "after piece " << pieces;
  }
  return pieces;
}

// A thread with a few milliseconds a frame takes the loop in pieces of a few thousand samples
// of work; however small they are, the clip is the one made all at once.
TEST(LoopSequencerTest, PiecesOfAnySizeMakeTheSameClip) {
  const auto whole = SynthesiseMusic(EchoingSections());
  int previousPieces = 0;
  for (const std::size_t size :
       {kWhole, MusicSynthesis::kPieceSamples, std::size_t{1000}, std::size_t{97}}) {
    MusicSynthesis synthesis(EchoingSections(), size);
    const int pieces = PiecesOf(synthesis);
    EXPECT_GT(pieces, previousPieces) << "pieces of " << size << " samples";
    previousPieces = pieces;
    ASSERT_NE(synthesis.Clip(), nullptr) << size;
    EXPECT_TRUE(SameSynthSamples(*synthesis.Clip(), *whole)) << "pieces of " << size << " samples";
  }
}

// A note whose echo rings on for seconds is not one piece: it is cut into many.
TEST(LoopSequencerTest, ANoteWithALongEchoIsMadeOverManyPieces) {
  MusicRecipe quiet = EchoingSections();
  quiet.parts[1].notes.clear();
  MusicSynthesis without(quiet);
  MusicSynthesis with(EchoingSections());
  // The note and its 32 repeats last about 4.5 s: 200000 samples, with the repeats' sums.
  EXPECT_GE(PiecesOf(with) - PiecesOf(without), 40);
}

TEST(SoundSynthesisTest, PiecesOfAnySizeMakeTheSameEffect) {
  SoundRecipe sound = OneTone(Tone(Waveform::Saw, 0.4F, 300.0F, 900.0F));
  ToneRecipe crackle = Tone(Waveform::Noise, 0.3F);
  crackle.start = 0.1F;
  crackle.grainRate = 300.0F;
  crackle.filter = {.kind = FilterKind::BandPass, .cutoffFrom = 500.0F, .cutoffTo = 2000.0F};
  sound.tones.push_back(crackle);
  sound.echo = {.delay = 0.1F, .feedback = 0.5F, .mix = 0.3F};
  const auto whole = SynthesiseSound(sound);
  for (const std::size_t size : {kWhole, SoundSynthesis::kPieceSamples, std::size_t{97}}) {
    SoundSynthesis synthesis(sound, size);
    int pieces = 1;
    while (synthesis.StepPiece()) {
      ++pieces;
    }
    ASSERT_NE(synthesis.Clip(), nullptr) << size;
    EXPECT_TRUE(SameSynthSamples(*synthesis.Clip(), *whole)) << "pieces of " << size << " samples";
    if (size != kWhole) {
      EXPECT_GT(pieces, static_cast<int>(whole->FrameCount() / size)) << size;
    }
  }
}

TEST(ToneStreamTest, StretchesOfAnyLengthLaidEndToEndAreTheWholeTone) {
  ToneRecipe tone = Tone(Waveform::Square, 0.25F, 200.0F, 800.0F);
  tone.vibratoRate = 6.0F;
  tone.vibratoDepth = 0.5F;
  tone.tremoloRate = 9.0F;
  tone.tremoloDepth = 0.3F;
  tone.decay = 0.05F;
  tone.sustain = 0.4F;
  tone.filter = {.kind = FilterKind::HighPass, .cutoffFrom = 100.0F, .cutoffTo = 1000.0F};
  ToneContext context;
  context.seed = 77;
  const std::vector<float> whole = RenderTone(tone, context);
  for (const std::size_t length : {std::size_t{1}, std::size_t{31}, std::size_t{4096}}) {
    ToneStream stream(tone, context);
    std::vector<float> laid;
    while (stream.Left() > 0) {
      std::vector<float> stretch(std::min(length, stream.Left()));
      stream.Render(stretch);
      laid.insert(laid.end(), stretch.begin(), stretch.end());
    }
    EXPECT_EQ(laid, whole) << "stretches of " << length;
  }
}

TEST(LoopSequencerTest, AnAbandonedSynthesisStopsAndGivesNoClip) {
  MusicSynthesis synthesis(ThreeSections());
  const std::atomic<bool> abandon{true};
  EXPECT_FALSE(synthesis.Step(&abandon));
  EXPECT_TRUE(synthesis.Done());
  EXPECT_EQ(synthesis.Clip(), nullptr);
}

}  // namespace
}  // namespace skyhop
