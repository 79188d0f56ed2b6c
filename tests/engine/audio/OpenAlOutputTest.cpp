#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/audio/OpenAlOutput.h"

namespace skyhop {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kOutputFrame = kRate / 60;  // what a game frame mixes

// OpenAL reads its driver list once per process, at its first use; a loopback device needs
// none, but the other audio tests choose the null one.
void UseNullDrivers() {
  setenv("ALSOFT_DRIVERS", "null", 0);
}

// A stereo piece of music of two sections heard as "ABA" (A twice, B once), 4.5 s a pass, with
// every sample its own: a section out of place, a chunk played twice or left out, shows.
std::shared_ptr<const AudioClip> Music() {
  constexpr std::size_t kSection = kRate * 3 / 2;
  std::vector<std::int16_t> samples(2 * 2 * kSection);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i / 2) / kRate;
    const double pitch = i / 2 < kSection ? 330.0 : 440.0;
    samples[i] = static_cast<std::int16_t>(std::lround(
        9000.0 * std::sin(2.0 * 3.14159265358979 * pitch * t) + (i % 2 == 0 ? 11 : -7)));
  }
  return AudioClip::Arranged("music", 2, kRate, std::move(samples),
                             {{0, kSection}, {kSection, kSection}, {0, kSection}});
}

// An order given to voice 0 after a number of frames have been mixed.
struct Order {
  std::size_t afterFrame;
  std::function<void(OpenAlOutput&)> give;
};

// Plays the music on voice 0, mixing a game frame at a time and feeding the output after each,
// with the orders given on their frames; the mix.
std::vector<float> Heard(OpenAlOutput& output, std::size_t frames,
                         const std::vector<Order>& orders) {
  output.Start(0, Music(), true, 1.0F);
  std::vector<float> mixed;
  std::vector<float> block(2 * kOutputFrame);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const Order& order : orders) {
      if (order.afterFrame == frame) {
        order.give(output);
      }
    }
    output.RenderLoopback(block);
    mixed.insert(mixed.end(), block.begin(), block.end());
    output.Feed();
  }
  return mixed;
}

std::unique_ptr<OpenAlOutput> Streaming() {
  return OpenAlOutput::OpenLoopback(2, kRate, OpenAlOutput::Streaming{});
}

std::unique_ptr<OpenAlOutput> WholeClips() {
  return OpenAlOutput::OpenLoopback(2, kRate, OpenAlOutput::Streaming{.queuedChunks = 0});
}

// The music streams in chunks that run across the ends of its sections and of its loop; it
// must be heard exactly as when the whole clip is handed over: the same sections in the same
// order, pass after pass, through a pause, a mute and the loop's end.
TEST(OpenAlOutputTest, AStreamedClipSoundsAsTheWholeClipDoes) {
  UseNullDrivers();
  auto streamed = Streaming();
  auto whole = WholeClips();
  if (streamed == nullptr || whole == nullptr) {
    GTEST_SKIP() << "this OpenAL has no loopback device";
  }
  struct Case {
    std::string name;
    std::size_t frames;
    std::vector<Order> orders;
  };
  const std::vector<Case> cases = {
      {"two passes and a half", 675, {}},
      {"a pause over the change to B",
       400,
       {{80, [](OpenAlOutput& out) { out.Pause(0); }},
        {130, [](OpenAlOutput& out) { out.Resume(0); }}}},
      {"muted over the loop's end",
       400,
       {{260, [](OpenAlOutput& out) { out.SetGain(0, 0.0F); }},
        {285, [](OpenAlOutput& out) { out.SetGain(0, 1.0F); }}}},
      {"the loop turned off in the second pass ends with it",
       650,
       {{350, [](OpenAlOutput& out) { out.SetLoop(0, false); }}}},
  };
  for (const Case& c : cases) {
    const std::vector<float> expected = Heard(*whole, c.frames, c.orders);
    const std::vector<float> heard = Heard(*streamed, c.frames, c.orders);
    ASSERT_EQ(heard.size(), expected.size());
    ASSERT_GT(*std::max_element(expected.begin(), expected.end()), 0.2F) << c.name << ": silence";
    std::size_t firstDifference = 0;
    while (firstDifference < heard.size() && heard[firstDifference] == expected[firstDifference]) {
      ++firstDifference;
    }
    EXPECT_EQ(firstDifference, heard.size())
        << c.name << ": differs from frame " << firstDifference / 2 << " on";
    whole->Stop(0);
    streamed->Stop(0);
  }
}

// Starting the music hands the device a few chunks, not the clip; the rest follows as it plays.
TEST(OpenAlOutputTest, StartingALongClipHandsOverOnlyAFewChunks) {
  UseNullDrivers();
  auto output = Streaming();
  if (output == nullptr) {
    GTEST_SKIP() << "this OpenAL has no loopback device";
  }
  const auto music = Music();
  const OpenAlOutput::Streaming shape;
  output->Start(0, music, true, 1.0F);
  EXPECT_LE(output->FramesUploaded(), shape.queuedChunks * shape.chunkFrames);
  EXPECT_LT(output->FramesUploaded(), music->FrameCount() / 2);
  std::vector<float> block(2 * kOutputFrame);
  for (int frame = 0; frame < 60; ++frame) {
    output->RenderLoopback(block);
    output->Feed();
  }
  // A second of it played: about that much more has been handed over, a chunk at a time.
  EXPECT_GE(output->FramesUploaded(), shape.queuedChunks * shape.chunkFrames + kRate / 2);
}

// An effect lasts a second or so and plays again and again: it is handed over whole, once.
TEST(OpenAlOutputTest, AnEffectIsHandedOverOnceAndPlaysFromItsBuffer) {
  UseNullDrivers();
  auto output = Streaming();
  if (output == nullptr) {
    GTEST_SKIP() << "this OpenAL has no loopback device";
  }
  const auto effect = testing_audio::Tone(1.5, kRate);
  output->Start(0, effect, false, 1.0F);
  output->Start(1, effect, false, 1.0F);
  EXPECT_EQ(output->FramesUploaded(), effect->FrameCount());
}

}  // namespace
}  // namespace skyhop
