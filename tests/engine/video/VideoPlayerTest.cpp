#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace skyhop {
namespace {

const std::filesystem::path kPlayerTestClip =
    std::filesystem::path(SKYHOP_SOURCE_DIR) / "tests/data/test-clip.ogv";
constexpr double kClipSeconds = 1.0;
constexpr double kPlayerFrame = HeadlessBackend::kFrameSeconds;

// A headless engine with one object carrying a video player, and a record of its end events.
class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayer& AddPlayer(const std::filesystem::path& clip, bool playOnStart = true) {
    GameObject& object = engine_.CreateObject("Intro");
    player_ = &object.AddComponent<VideoPlayer>();
    player_->SetClipFile(clip);
    player_->SetPlayOnStart(playOnStart);
    subscription_ = Subscription<VideoPlayer&>(player_->EndReached(), [this](VideoPlayer& player) {
      EXPECT_EQ(&player, player_);
      endTimes_.push_back(engine_.Clock().Time());
    });
    return *player_;
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine_.RunFrame();
    }
  }

  Engine engine_{EngineConfig{}};
  VideoPlayer* player_ = nullptr;
  Subscription<VideoPlayer&> subscription_;
  std::vector<double> endTimes_;
};

TEST_F(VideoPlayerTest, EndsOnceAtTheClipsDurationOnTheGameClock) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip);
  engine_.RunFrame();  // Start plays it
  ASSERT_TRUE(player.IsPlaying());
  const double started = engine_.Clock().Time();

  RunFrames(150);

  ASSERT_EQ(endTimes_.size(), 1U);
  EXPECT_GE(endTimes_[0] - started, kClipSeconds - 1e-9);
  EXPECT_LT(endTimes_[0] - started, kClipSeconds + kPlayerFrame);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, PlaysWhileItsClipRunsAndIsOnScreenMeanwhile) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip);
  RunFrames(30);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_NEAR(player.Time(), 29 * kPlayerFrame, 1e-9);
  EXPECT_EQ(engine_.Videos().OnScreen(), &player);
  EXPECT_TRUE(endTimes_.empty());
  RunFrames(40);
  EXPECT_EQ(engine_.Videos().OnScreen(), nullptr);
}

TEST_F(VideoPlayerTest, HeadlessRunsFollowTheTimingWithoutDecoding) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip);
  RunFrames(90);
  ASSERT_EQ(endTimes_.size(), 1U);
  ASSERT_NE(player.Clip(), nullptr);
  EXPECT_EQ(player.Clip()->CurrentFrame().index, -1);
}

TEST_F(VideoPlayerTest, WaitsForPlayWhenNotPlayingOnStart) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip, false);
  RunFrames(90);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(endTimes_.empty());

  player.Play();
  const double started = engine_.Clock().Time();
  RunFrames(90);
  ASSERT_EQ(endTimes_.size(), 1U);
  EXPECT_GE(endTimes_[0] - started, kClipSeconds - 1e-9);
  EXPECT_LT(endTimes_[0] - started, kClipSeconds + kPlayerFrame);
}

TEST_F(VideoPlayerTest, EachPlayEndsOnceMore) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip);
  RunFrames(90);
  player.Play();
  RunFrames(90);
  EXPECT_EQ(endTimes_.size(), 2U);
}

TEST_F(VideoPlayerTest, StoppingOrDeactivatingEndsWithoutTheEvent) {
  VideoPlayer& player = AddPlayer(kPlayerTestClip);
  RunFrames(10);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  RunFrames(90);

  player.Play();
  RunFrames(10);
  player.Owner().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(engine_.Videos().OnScreen(), nullptr);
  RunFrames(90);
  EXPECT_TRUE(endTimes_.empty());
}

// A clip that cannot be played, written to a temporary file (null contents: no file at all).
struct UnplayableCase {
  const char* name;
  const char* contents;
};

class UnplayableClipTest : public VideoPlayerTest,
                           public testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableClipTest, GivesOneErrorLineAndEndsInTheFirstFrame) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     (std::string("unplayable-") + GetParam().name + ".ogv");
  std::filesystem::remove(file);
  if (GetParam().contents != nullptr) {
    std::ofstream(file, std::ios::binary) << GetParam().contents;
  }
  VideoPlayer& player = AddPlayer(file);

  const LogSink log;
  engine_.RunFrame();

  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining(file.string()), 1U) << log.Text();
  ASSERT_EQ(endTimes_.size(), 1U);
  EXPECT_DOUBLE_EQ(endTimes_[0], engine_.Clock().Time());
  EXPECT_FALSE(player.IsPlaying());
  RunFrames(90);
  EXPECT_EQ(endTimes_.size(), 1U);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Clips, UnplayableClipTest,
                         testing::Values(UnplayableCase{"missing", nullptr},
                                         UnplayableCase{"corrupt", "\x13\x37 not a video \xff"}),
                         [](const testing::TestParamInfo<UnplayableCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace skyhop
