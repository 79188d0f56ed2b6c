#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace skyhop {
namespace {

TEST(AudioClipTest, DurationCountsFramesNotSamples) {
  const AudioClip mono("mono", 1, 8000, std::vector<std::int16_t>(4000));
  const AudioClip stereo("stereo", 2, 8000, std::vector<float>(8000));
  EXPECT_EQ(mono.FrameCount(), 4000U);
  EXPECT_DOUBLE_EQ(mono.Duration(), 0.5);
  EXPECT_FALSE(mono.IsFloat());
  EXPECT_EQ(stereo.FrameCount(), 4000U);
  EXPECT_DOUBLE_EQ(stereo.Duration(), 0.5);
  EXPECT_TRUE(stereo.IsFloat());
  EXPECT_EQ(stereo.FloatSamples().size(), 8000U);
}

TEST(AudioClipTest, DropsAHalfStereoFrameAtTheEnd) {
  const AudioClip clip("odd", 2, 100, std::vector<std::int16_t>(7));
  EXPECT_EQ(clip.FrameCount(), 3U);
  EXPECT_EQ(clip.Int16Samples().size(), 6U);
}

struct BadFormat {
  int channels;
  int sampleRate;
};

class AudioClipFormatTest : public testing::TestWithParam<BadFormat> {};

TEST_P(AudioClipFormatTest, GivesOneErrorLineAndASilentClip) {
  const LogSink log;
  const AudioClip clip("jingle", GetParam().channels, GetParam().sampleRate,
                       std::vector<std::int16_t>(600));
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining("jingle"), 1U) << log.Text();
  EXPECT_TRUE(clip.IsEmpty());
  EXPECT_EQ(clip.Duration(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipFormatTest,
                         testing::Values(BadFormat{0, 44100}, BadFormat{3, 44100}, BadFormat{1, 0},
                                         BadFormat{2, -8000},
                                         BadFormat{1, AudioClip::kMaxSampleRate + 1}));

}  // namespace
}  // namespace skyhop
