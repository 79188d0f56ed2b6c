#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace skyhop {
namespace {

// A stereo clip whose every sample is its own index, so any sample out of place shows.
std::shared_ptr<const AudioClip> Counting(std::size_t frames) {
  std::vector<float> samples(frames * 2);
  std::iota(samples.begin(), samples.end(), 0.0F);
  return AudioClip::FromFloat("counting", 2, 48000, std::move(samples));
}

// The samples the chunks name, one after the other, for at most `chunks` chunks.
std::vector<float> Played(AudioStream& stream, int chunks) {
  std::vector<float> played;
  for (int i = 0; i < chunks; ++i) {
    const std::optional<AudioStream::Chunk> chunk = stream.Next();
    if (!chunk) {
      break;
    }
    EXPECT_EQ(chunk->firstSample % 2, 0U) << "a chunk starts inside a frame";
    EXPECT_EQ(chunk->sampleCount % 2, 0U) << "a chunk ends inside a frame";
    const auto part = stream.Clip().FloatSamples().subspan(chunk->firstSample, chunk->sampleCount);
    played.insert(played.end(), part.begin(), part.end());
  }
  return played;
}

TEST(AudioStreamTest, ItsChunksAreTheWholeClipInOrder) {
  const std::size_t frames = AudioStream::kChunkFrames * 3 + 1000;
  const auto clip = Counting(frames);
  AudioStream stream(clip, false);
  const std::vector<float> played = Played(stream, 100);
  const auto whole = clip->FloatSamples();
  EXPECT_EQ(played, std::vector<float>(whole.begin(), whole.end()));
  EXPECT_FALSE(stream.Next().has_value()) << "the stream ended with the clip";
}

TEST(AudioStreamTest, ALoopStartsOverAfterTheLastChunkUntilItIsTurnedOff) {
  const std::size_t frames = AudioStream::kChunkFrames + 10;
  const auto clip = Counting(frames);
  AudioStream stream(clip, true);
  const auto whole = clip->FloatSamples();
  std::vector<float> twice(whole.begin(), whole.end());
  twice.insert(twice.end(), whole.begin(), whole.end());
  EXPECT_EQ(Played(stream, 4), twice);

  (void)stream.Next();  // into the third pass
  stream.SetLoop(false);
  EXPECT_TRUE(stream.Next().has_value()) << "the pass under way plays to its end";
  EXPECT_FALSE(stream.Next().has_value());
}

TEST(AudioStreamTest, OnlyClipsLongerThanTheQueueAreWorthStreaming) {
  struct Case {
    std::size_t frames;
    bool streams;
  };
  for (const Case& c : {Case{0, false}, Case{AudioStream::kChunkFrames * 4, false},
                        Case{AudioStream::kChunkFrames * 4 + 1, true}}) {
    EXPECT_EQ(AudioStream::IsWorthStreaming(*Counting(c.frames), 4), c.streams) << c.frames;
  }
}

}  // namespace
}  // namespace skyhop
