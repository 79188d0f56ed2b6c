/*
 * Drives an audio source frame by frame on a headless engine and checks its play state, position,
 * volume and one-shots by the game clock alone. The base fixture builds the engine, gives the
 * source a 30-frame clip and runs one frame. The transition and volume fixtures derive from it and
 * take their cases from tables, while the remaining tests call the source directly. Time passes
 * only through RunFrames, so checks made without it see the state within the same frame.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

using testing_audio::Tone;

constexpr double kFrame = HeadlessBackend::kFrameSeconds;
constexpr int kClipFrames = 30;  // the source's clip lasts 0.5 s

// A headless engine (silent audio) with one started audio source holding a 0.5 s clip.
class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() : source_(engine_.CreateObject("Speaker").AddComponent<AudioSource>()) {
    source_.SetClip(Tone(kClipFrames * kFrame));
    // Uses up the first frame here, so that the frames a test counts begin at its own calls.
    engine_.RunFrame();
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine_.RunFrame();
    }
  }

  // Declared before source_, because members are initialised in that order and source_ is bound to
  // a component that engine_ creates.
  Engine engine_{EngineConfig{}};
  AudioSource& source_;
};

enum class Op { Play, Pause, UnPause, Stop, LoopOn, LoopOff };
enum class Expect { Stopped, Playing, Paused };

struct Step {
  Op op;
  // Frames to run once op has been applied; 0 lets the next step, or the checks, follow within the
  // same frame.
  int framesAfter;
};

struct TransitionCase {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table and
  // made of letters and digits.
  const char* name;
  std::vector<Step> steps;
  Expect state;
  // Counted within the current pass, so a looping clip wraps: 40 frames into the 30-frame clip is
  // position 10. A stopped source is expected at 0.
  int positionFrames;  // where the clip should be, in frames of 1/60 s
};

class AudioTransitionTest : public AudioSourceTest,
                            public testing::WithParamInterface<TransitionCase> {
 protected:
  void Apply(Op op) {
    switch (op) {
      case Op::Play:
        source_.Play();
        break;
      case Op::Pause:
        source_.Pause();
        break;
      case Op::UnPause:
        source_.UnPause();
        break;
      case Op::Stop:
        source_.Stop();
        break;
      case Op::LoopOn:
        source_.SetLoop(true);
        break;
      case Op::LoopOff:
        source_.SetLoop(false);
        break;
    }
  }
};

TEST_P(AudioTransitionTest, EndsInTheExpectedStateAndPosition) {
  for (const Step& step : GetParam().steps) {
    Apply(step.op);
    RunFrames(step.framesAfter);
  }
  // Both flags are compared in every case, so Stopped means that neither of them is set.
  EXPECT_EQ(source_.IsPlaying(), GetParam().state == Expect::Playing);
  EXPECT_EQ(source_.IsPaused(), GetParam().state == Expect::Paused);
  // The tolerance takes up rounding in sums of 1/60 s; being one frame off would be about 0.0167 s
  // and still fail.
  EXPECT_NEAR(source_.Time(), GetParam().positionFrames * kFrame, 1e-9);
}

// The clip is 30 frames long, and the rows stop at 29 or 31 rather than on the end itself, where
// rounding could decide. With looping switched off after 40 frames the clip is at 10 in its second
// pass: 19 more frames reach 29, still playing, and 21 more go past the end. In
// PlayAgainStartsOver the 40 frames would have outrun the clip if the second Play had not gone
// back to the start.
INSTANTIATE_TEST_SUITE_P(
    Steps, AudioTransitionTest,
    testing::Values(
        TransitionCase{"PlayStartsAtTheBeginning", {{Op::Play, 10}}, Expect::Playing, 10},
        TransitionCase{"PlaysUntilJustBeforeTheEnd", {{Op::Play, 29}}, Expect::Playing, 29},
        TransitionCase{"StopsWhenTheClipRunsOut", {{Op::Play, 31}}, Expect::Stopped, 0},
        TransitionCase{
            "LoopingNeverRunsOut", {{Op::LoopOn, 0}, {Op::Play, 40}}, Expect::Playing, 10},
        TransitionCase{
            "PauseKeepsThePosition", {{Op::Play, 10}, {Op::Pause, 100}}, Expect::Paused, 10},
        TransitionCase{"UnPauseGoesOnFromThere",
                       {{Op::Play, 10}, {Op::Pause, 100}, {Op::UnPause, 10}},
                       Expect::Playing,
                       20},
        TransitionCase{"AnUnpausedClipStillRunsOut",
                       {{Op::Play, 10}, {Op::Pause, 100}, {Op::UnPause, 21}},
                       Expect::Stopped,
                       0},
        TransitionCase{"StopEndsAtOnce", {{Op::Play, 10}, {Op::Stop, 0}}, Expect::Stopped, 0},
        TransitionCase{"UnPauseAfterStopDoesNothing",
                       {{Op::Play, 10}, {Op::Stop, 5}, {Op::UnPause, 5}},
                       Expect::Stopped,
                       0},
        TransitionCase{
            "PauseWhileStoppedDoesNothing", {{Op::Pause, 5}, {Op::UnPause, 5}}, Expect::Stopped, 0},
        TransitionCase{"PauseAfterTheEndDoesNothing",
                       {{Op::Play, 40}, {Op::Pause, 0}, {Op::UnPause, 0}},
                       Expect::Stopped,
                       0},
        TransitionCase{
            "PlayAgainStartsOver", {{Op::Play, 20}, {Op::Play, 20}}, Expect::Playing, 20},
        TransitionCase{"PlayWhilePausedStartsOver",
                       {{Op::Play, 20}, {Op::Pause, 5}, {Op::Play, 5}},
                       Expect::Playing,
                       5},
        TransitionCase{"LoopOffFinishesTheCurrentPass",
                       {{Op::LoopOn, 0}, {Op::Play, 40}, {Op::LoopOff, 19}},
                       Expect::Playing,
                       29},
        TransitionCase{"LoopOffThenEndsWithThePass",
                       {{Op::LoopOn, 0}, {Op::Play, 40}, {Op::LoopOff, 21}},
                       Expect::Stopped,
                       0},
        TransitionCase{"LoopOnWhilePlayingKeepsItGoing",
                       {{Op::Play, 10}, {Op::LoopOn, 40}},
                       Expect::Playing,
                       20}),
    [](const testing::TestParamInfo<TransitionCase>& param) {
      return std::string(param.param.name);
    });

struct VolumeCase {
  float set;
  float read;
};

class AudioVolumeTest : public AudioSourceTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTest, IsClampedToZeroToOne) {
  source_.SetVolume(GetParam().set);
  EXPECT_FLOAT_EQ(source_.Volume(), GetParam().read);
  // Nothing is muted here, so the effective volume must equal the clamped one.
  EXPECT_FLOAT_EQ(source_.EffectiveVolume(), GetParam().read);
}

// Values inside the range, at both ends and beyond each of them, then NaN: it compares false with
// every number, so a plain pair of range checks would let it through unchanged. It has to read as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Values, AudioVolumeTest,
    testing::Values(VolumeCase{0.3F, 0.3F}, VolumeCase{0.0F, 0.0F}, VolumeCase{1.0F, 1.0F},
                    VolumeCase{1.5F, 1.0F}, VolumeCase{-0.2F, 0.0F},
                    VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0F}));

TEST_F(AudioSourceTest, MuteSilencesButKeepsTheVolumeAndThePlayState) {
  source_.SetVolume(0.4F);
  source_.Play();
  // Mute acts on the effective volume alone. The stored 0.4 stays readable, and unmuting brings it
  // back without another SetVolume.
  source_.SetMute(true);
  EXPECT_TRUE(source_.Mute());
  EXPECT_FLOAT_EQ(source_.Volume(), 0.4F);
  EXPECT_FLOAT_EQ(source_.EffectiveVolume(), 0.0F);
  RunFrames(10);
  EXPECT_TRUE(source_.IsPlaying());
  source_.SetMute(false);
  EXPECT_FLOAT_EQ(source_.EffectiveVolume(), 0.4F);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  // In frames: the first tone runs from 0 to 15, the second from 5 to 20, and the 0.3 s one, 18
  // frames long, from 5 to 23. At frame 16 only the first has ended; at 26 all three have, while
  // the 30-frame clip still plays.
  source_.Play();
  const auto shortTone = Tone(15 * kFrame);
  source_.PlayOneShot(shortTone);
  RunFrames(5);
  source_.PlayOneShot(shortTone, 0.5F);
  source_.PlayOneShot(Tone(0.3));
  EXPECT_EQ(source_.OneShotCount(), 3);
  EXPECT_TRUE(source_.IsPlaying());
  RunFrames(11);  // the first has run out, the others not yet
  EXPECT_EQ(source_.OneShotCount(), 2);
  RunFrames(10);
  EXPECT_EQ(source_.OneShotCount(), 0);
  EXPECT_TRUE(source_.IsPlaying());
}

TEST_F(AudioSourceTest, MoreOneShotsThanVoicesStillRunTheirCourse) {
  // Eight more than the device has voices: the source must count and time every one-shot, whether
  // or not a voice could be had for it. Each lasts 15 frames, so 16 frames see them all out.
  const int shots = AudioDevice::kVoiceCount + 8;
  for (int i = 0; i < shots; ++i) {
    source_.PlayOneShot(Tone(0.25));
  }
  EXPECT_EQ(source_.OneShotCount(), shots);
  RunFrames(16);
  EXPECT_EQ(source_.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsOneShotsAndStopEndsThem) {
  source_.PlayOneShot(Tone(0.25));
  source_.Pause();
  // Four times the length of the 15-frame tone, so a one-shot still counted afterwards was held by
  // the pause and not merely unfinished.
  RunFrames(60);
  EXPECT_EQ(source_.OneShotCount(), 1);
  source_.UnPause();
  RunFrames(5);
  EXPECT_EQ(source_.OneShotCount(), 1);
  source_.Stop();
  EXPECT_EQ(source_.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, DeactivationEndsEverythingAndAnInactiveSourcePlaysNothing) {
  source_.SetLoop(true);
  source_.Play();
  source_.PlayOneShot(Tone(1.0));
  // No frame runs in this test, so the clip and the one-shot have to end inside SetActive itself.
  source_.Owner().SetActive(false);
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_EQ(source_.OneShotCount(), 0);

  source_.Play();
  source_.PlayOneShot(Tone(1.0));
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_EQ(source_.OneShotCount(), 0);

  source_.Owner().SetActive(true);
  EXPECT_FALSE(source_.IsPlaying());  // nothing resumes by itself
  source_.Play();
  EXPECT_TRUE(source_.IsPlaying());
}

TEST_F(AudioSourceTest, AnEmptyOrMissingClipDoesNotPlay) {
  source_.SetClip(nullptr);
  source_.Play();
  EXPECT_FALSE(source_.IsPlaying());
  // Unlike the null clip above, this one exists but has no samples; Play and PlayOneShot must both
  // ignore it.
  source_.SetClip(AudioClip::FromInt16("empty", 1, 8000, {}));
  source_.Play();
  source_.PlayOneShot(source_.Clip());
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_EQ(source_.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOnePlaying) {
  source_.Play();
  source_.SetClip(source_.Clip());  // the same clip: nothing changes
  EXPECT_TRUE(source_.IsPlaying());
  source_.SetClip(Tone(1.0));
  EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioSourceTest, ACloneCopiesTheSettingsButNotThePlayback) {
  source_.SetLoop(true);
  source_.SetVolume(0.25F);
  source_.SetMute(true);
  // The original is playing when it is cloned, so a copy that took over the play state with the
  // settings would be caught below.
  source_.Play();
  GameObject& copy = engine_.Objects().Clone(source_.Owner());
  const AudioSource* cloned = copy.GetComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  // Compares the pointers: the clone has to share the clip, not hold one of its own.
  EXPECT_EQ(cloned->Clip(), source_.Clip());
  EXPECT_TRUE(cloned->Loop());
  EXPECT_FLOAT_EQ(cloned->Volume(), 0.25F);
  EXPECT_TRUE(cloned->Mute());
  EXPECT_FALSE(cloned->IsPlaying());
}

TEST_F(AudioSourceTest, AHeadlessEngineIsSilent) {
  EXPECT_TRUE(engine_.Audio().IsSilent());
  source_.Play();
  // Playing and sounding are separate states. The same headless source reports IsPlaying after
  // Play in the tests above, yet it does not sound, because a silent device has no voice in use.
  EXPECT_FALSE(source_.IsSounding());
  EXPECT_EQ(engine_.Audio().SoundingVoiceCount(), 0);
}

}  // namespace
}  // namespace skyhop
