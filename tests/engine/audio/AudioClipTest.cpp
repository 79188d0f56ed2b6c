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

TEST(AudioClipTest, AnArrangedClipIsHeardInItsPlayOrderAndHoldsEachStretchOnce) {
  const std::vector<std::int16_t> samples{1, 2, 3, 7, 8};
  const auto clip = AudioClip::Arranged("form", 1, 100, samples, {{0, 3}, {0, 3}, {3, 2}, {0, 3}});
  EXPECT_EQ(clip->FrameCount(), 11U);
  EXPECT_DOUBLE_EQ(clip->Duration(), 0.11);
  EXPECT_EQ(clip->Int16Samples().size(), 5U);
  const auto laidOut = AudioClip::LaidOut(clip);
  const auto heard = laidOut->Int16Samples();
  EXPECT_EQ(std::vector<std::int16_t>(heard.begin(), heard.end()),
            (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 7, 8, 1, 2, 3}));
}

TEST(AudioClipTest, APlayOrderOutsideTheSamplesGivesOneErrorLineAndASilentClip) {
  const LogSink log;
  const auto clip = AudioClip::Arranged("form", 1, 100, {1, 2, 3}, {{0, 3}, {2, 2}});
  EXPECT_EQ(log.CountContaining("form"), 1U) << log.Text();
  EXPECT_TRUE(clip->IsEmpty());
}

TEST(AudioClipTest, ALengthOnlyClipLastsItsFramesAndHoldsNoSamples) {
  const auto clip = AudioClip::LengthOnly("unheard", 2, 44100, 22050);
  EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
  EXPECT_FALSE(clip->IsEmpty());
  EXPECT_FALSE(clip->HasSamples());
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
