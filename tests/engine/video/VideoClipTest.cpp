/*
 * Checks video decoding against files on disk. A small test clip whose brightness encodes the
 * frame number shows that each requested frame is the one delivered, in order, after a jump ahead
 * and after a step back. Shortened and unsuitable files, written to the temporary folder, show
 * which damage still leaves a usable clip and which gives an invalid one with a single logged
 * error. A clip is opened by its constructor, and AdvanceTo then decodes up to the frame wanted.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/video/VideoClip.h"

namespace skyhop {
namespace {

// Built from the source directory macro, so the tests do not depend on the folder they are started
// in.
const std::filesystem::path kTestClip =
    std::filesystem::path(SKYHOP_SOURCE_DIR) / "tests/data/test-clip.ogv";
const std::filesystem::path kIntroClip =
    std::filesystem::path(SKYHOP_SOURCE_DIR) / "assets/intro.ogv";

// An empty plane gives 0 instead of a division by zero. The 0.0 passed to accumulate makes the sum
// a double.
double Mean(const VideoPlane& plane) {
  const double sum = std::accumulate(plane.samples.begin(), plane.samples.end(), 0.0);
  return plane.samples.empty() ? 0.0 : sum / static_cast<double>(plane.samples.size());
}

// The test clip's frames are flat grey, brighter by 18 luma steps each frame.
double ExpectedLuma(std::int64_t frame) {
  // Runs from 40 for frame 0 to 202 for frame 9, within a byte. The tests allow an error of 3, far
  // less than the step of 18, so a neighbouring frame cannot pass for the right one.
  return 40.0 + 18.0 * static_cast<double>(frame);
}

// Returns at most `limit` bytes from the start of the file. The buffer is cut to what was really
// read, so a shorter file gives fewer bytes and one that cannot be opened gives none.
std::vector<unsigned char> FileBytes(const std::filesystem::path& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

TEST(VideoClipTest, ReadsTheTestClipsSizeAndTiming) {
  const VideoClip clip(kTestClip);
  ASSERT_TRUE(clip.IsValid());
  EXPECT_EQ(clip.Width(), 64);
  EXPECT_EQ(clip.Height(), 48);
  EXPECT_DOUBLE_EQ(clip.FrameRate(), 10.0);
  EXPECT_EQ(clip.FrameCount(), 10);
  EXPECT_DOUBLE_EQ(clip.Duration(), 1.0);
  EXPECT_DOUBLE_EQ(clip.DisplayAspect(), 64.0 / 48.0);
}

TEST(VideoClipTest, DecodesEveryFrameInOrderIntoCroppedPlanes) {
  VideoClip clip(kTestClip);
  ASSERT_TRUE(clip.IsValid());
  // Before the first AdvanceTo no frame has been decoded, which the index -1 marks.
  EXPECT_EQ(clip.CurrentFrame().index, -1);
  for (std::int64_t frame = 0; frame < clip.FrameCount(); ++frame) {
    ASSERT_TRUE(clip.AdvanceTo(frame));
    const VideoFrame& picture = clip.CurrentFrame();
    EXPECT_EQ(picture.index, frame);
    EXPECT_EQ(picture.luma.width, 64);
    EXPECT_EQ(picture.luma.height, 48);
    // The colour planes have half the luma size each way, 32 x 24. Grey has no colour, so their
    // samples sit at the neutral 128.
    EXPECT_EQ(picture.blueDifference.width, 32);
    EXPECT_EQ(picture.redDifference.height, 24);
    EXPECT_NEAR(Mean(picture.luma), ExpectedLuma(frame), 3.0) << "frame " << frame;
    EXPECT_NEAR(Mean(picture.blueDifference), 128.0, 3.0) << "frame " << frame;
    EXPECT_NEAR(Mean(picture.redDifference), 128.0, 3.0) << "frame " << frame;
  }
}

TEST(VideoClipTest, SkipsAheadAndStartsAgainForAnEarlierFrame) {
  VideoClip clip(kTestClip);
  ASSERT_TRUE(clip.AdvanceTo(7));
  EXPECT_EQ(clip.CurrentFrame().index, 7);
  EXPECT_NEAR(Mean(clip.CurrentFrame().luma), ExpectedLuma(7), 3.0);
  // Going back from 7 to 2 must show the older picture too, not just its index: mean luma falls
  // from about 166 to 76.
  ASSERT_TRUE(clip.AdvanceTo(2));
  EXPECT_EQ(clip.CurrentFrame().index, 2);
  EXPECT_NEAR(Mean(clip.CurrentFrame().luma), ExpectedLuma(2), 3.0);
  ASSERT_TRUE(clip.AdvanceTo(99));  // past the end: the last frame
  EXPECT_EQ(clip.CurrentFrame().index, 9);
}

TEST(VideoClipTest, TheIntroClipIsAShortPortraitVideo) {
  VideoClip clip(kIntroClip);
  ASSERT_TRUE(clip.IsValid());
  EXPECT_EQ(clip.Width(), 540);
  EXPECT_EQ(clip.Height(), 960);
  EXPECT_GT(clip.Duration(), 2.0);
  EXPECT_LT(clip.Duration(), 3.0);
  // Its still frames are stored as repeats of the one before; the last one still decodes.
  ASSERT_TRUE(clip.AdvanceTo(clip.FrameCount() - 1));
  EXPECT_EQ(clip.CurrentFrame().index, clip.FrameCount() - 1);
  EXPECT_EQ(clip.CurrentFrame().luma.width, 540);
}

TEST(VideoClipTest, AClipCutShortAfterItsHeadersKeepsTheFramesItHas) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "cut-clip.ogv";
  {
    const std::vector<unsigned char> bytes = FileBytes(kTestClip, 3500);  // headers and 3 frames
    // The stream lives in this inner block so that it is flushed and closed before the clip opens
    // the file.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  VideoClip clip(file);
  ASSERT_TRUE(clip.IsValid());
  EXPECT_GT(clip.FrameCount(), 0);
  EXPECT_LT(clip.FrameCount(), 10);
  // The last frame counted must also decode, and its brightness must fit its index, so the count
  // cannot include frames lost in the cut.
  ASSERT_TRUE(clip.AdvanceTo(clip.FrameCount() - 1));
  EXPECT_NEAR(Mean(clip.CurrentFrame().luma), ExpectedLuma(clip.FrameCount() - 1), 3.0);
  std::filesystem::remove(file);
}

// A file the decoder must refuse, made in a temporary folder.
struct BadClipCase {
  // Used in the temporary file's name as it stands, and in the test's name with its hyphens
  // replaced.
  const char* name;
  // Bytes to write; null for a file that does not exist.
  std::vector<unsigned char> (*contents)();
};

std::vector<unsigned char> GarbageBytes() {
  return {0x13, 0x37, 0xBA, 0xD0, 0x00, 0xFF, 0x42};
}
std::vector<unsigned char> EmptyFile() {
  return {};
}
std::vector<unsigned char> CutInsideHeaders() {
  return FileBytes(kTestClip, 120);
}
std::vector<unsigned char> SoundOnly() {
  return FileBytes(std::filesystem::path(SKYHOP_SOURCE_DIR) / "tests/data/not-a-video.ogg",
                   1 << 16);
}

class BadVideoClipTest : public testing::TestWithParam<BadClipCase> {};

TEST_P(BadVideoClipTest, GivesOneErrorLineNamingTheFileAndAnInvalidClip) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     (std::string("bad-clip-") + GetParam().name + ".ogv");
  // A file left by an earlier run would otherwise turn the missing-file case into something else.
  std::filesystem::remove(file);
  if (GetParam().contents != nullptr) {
    const std::vector<unsigned char> bytes = GetParam().contents();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Must exist before the clip, because the error is logged while the clip is being constructed.
  const LogSink log;
  VideoClip clip(file);

  EXPECT_FALSE(clip.IsValid());
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining(file.string()), 1U) << log.Text();
  EXPECT_EQ(clip.FrameCount(), 0);
  EXPECT_EQ(clip.Duration(), 0.0);
  // Asking an invalid clip for a frame fails by return value, so callers need not check IsValid
  // first.
  EXPECT_FALSE(clip.AdvanceTo(0));
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Files, BadVideoClipTest,
                         testing::Values(BadClipCase{"missing", nullptr},
                                         BadClipCase{"garbage", GarbageBytes},
                                         BadClipCase{"empty", EmptyFile},
                                         BadClipCase{"cut-in-headers", CutInsideHeaders},
                                         BadClipCase{"sound-only", SoundOnly}),
                         [](const testing::TestParamInfo<BadClipCase>& param) {
                           // GoogleTest allows only letters, digits and underscores here:
                           // "cut-in-headers" becomes "cut_in_headers".
                           std::string name = param.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace skyhop
