#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "support/StderrCapture.h"

namespace skyhop {
namespace {

using testing_audio::Tone;

// OpenAL reads its driver list once per process, at its first use. CTest runs every test in a
// process of its own; run alone, the binary lets the first of these tests choose the drivers.
bool UseOpenAlDrivers(const char* drivers) {
  static const std::string chosen = drivers;
  setenv("ALSOFT_DRIVERS", drivers, 1);
  return chosen == drivers;
}

// A windowed stand-in without a window: frames last 1/60 s of game time and take as long in
// real time, so a device that plays in real time keeps up with the game clock.
class RealTimeBackend final : public Backend {
 public:
  [[nodiscard]] bool IsHeadless() const override { return false; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return kFrameSeconds; }
  void EndFrame(int /*targetFrameRate*/) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
  }
  static constexpr double kFrameSeconds = 1.0 / 60.0;
};

TEST(AudioDeviceTest, FallsBackToSilenceQuietlyWhereNoDeviceOpens) {
  if (!UseOpenAlDrivers("no-such-driver")) {
    GTEST_SKIP() << "OpenAL was configured by an earlier test in this process";
  }
  const testing_support::StderrCapture stderrText;
  const AudioDevice device(false);
  EXPECT_TRUE(device.IsSilent());
  EXPECT_EQ(stderrText.Text(), "") << "neither the log nor the sound libraries say a word";
}

TEST(AudioDeviceTest, ASilentDeviceOpensNothing) {
  const AudioDevice device(true);
  EXPECT_TRUE(device.IsSilent());
  EXPECT_EQ(device.SoundingVoiceCount(), 0);
}

TEST(AudioDeviceTest, PlaysAClipThroughOpenAlUntilItEnds) {
  if (!UseOpenAlDrivers("null")) {
    GTEST_SKIP() << "OpenAL was configured by an earlier test in this process";
  }
  Engine engine(EngineConfig{}, std::make_unique<RealTimeBackend>());
  ASSERT_FALSE(engine.Audio().IsSilent()) << "OpenAL's null driver did not open";
  auto& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
  const auto clip = Tone(0.25);
  source.SetClip(clip);
  engine.RunFrame();

  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.IsSounding());
  int frames = 0;
  while (source.IsPlaying() && frames < 600) {
    engine.RunFrame();
    ++frames;
  }
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_GE(frames, 14);  // a quarter of a second of frames, give or take one
  EXPECT_FALSE(source.IsSounding());

  // A one-shot left alone (no frames) is ended by OpenAL itself when its samples run out.
  source.PlayOneShot(clip);
  EXPECT_TRUE(source.IsSounding());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (source.IsSounding() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(source.IsSounding());
}

// A long clip streams: the engine's frames top up what the device has queued, so it sounds on
// past the second or so the queue holds.
TEST(AudioDeviceTest, ALongClipIsToppedUpByTheFrames) {
  if (!UseOpenAlDrivers("null")) {
    GTEST_SKIP() << "OpenAL was configured by an earlier test in this process";
  }
  Engine engine(EngineConfig{}, std::make_unique<RealTimeBackend>());
  if (engine.Audio().IsSilent()) {
    // The other tests here hold that the null driver opens; a browser's OpenAL under node,
    // without a page's AudioContext, opens nothing.
    GTEST_SKIP() << "no sound device opens here";
  }
  auto& music = engine.CreateObject("Music").AddComponent<AudioSource>();
  music.SetClip(Tone(4.0, 44100));  // long enough to stream
  engine.RunFrame();
  music.Play();
  for (int frame = 0; frame < 2 * 60; ++frame) {
    engine.RunFrame();
  }
  EXPECT_TRUE(music.IsSounding()) << "the queue ran dry";
}

// While paused nothing is mixed: a short clip held across a long pause has not run out when
// the sound lets go on, and then plays to its end.
TEST(AudioDeviceTest, APauseHoldsEverySoundWhereItWas) {
  if (!UseOpenAlDrivers("null")) {
    GTEST_SKIP() << "OpenAL was configured by an earlier test in this process";
  }
  Engine engine(EngineConfig{}, std::make_unique<RealTimeBackend>());
  ASSERT_FALSE(engine.Audio().IsSilent()) << "OpenAL's null driver did not open";
  auto& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
  engine.RunFrame();
  source.PlayOneShot(Tone(0.2));
  engine.Audio().SetPaused(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  engine.Audio().SetPaused(false);
  EXPECT_TRUE(source.IsSounding()) << "the clip went on playing during the pause";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (source.IsSounding() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(source.IsSounding());
}

}  // namespace
}  // namespace skyhop
