#pragma once

#include <cstddef>
#include <memory>
#include <optional>

namespace skyhop {

class AudioClip;

// Reads a long clip in chunks, in the order they are to be heard, so that an output can queue
// a few and refill them while the clip plays instead of handing all of it over at once (the
// music runs to megabytes). A looping stream starts over after its last chunk.
class AudioStream {
 public:
  // Sample frames (one sample of every channel) in a chunk: a few tenths of a second.
  static constexpr std::size_t kChunkFrames = 8192;

  // Samples of the clip, counted in its interleaved samples (frames × channels).
  struct Chunk {
    std::size_t firstSample = 0;
    std::size_t sampleCount = 0;
  };

  AudioStream(std::shared_ptr<const AudioClip> clip, bool loop);

  // Whether a clip is long enough to be worth streaming: more than `chunks` chunks of it.
  [[nodiscard]] static bool IsWorthStreaming(const AudioClip& clip, std::size_t chunks);

  // The next chunk; none once a stream that does not loop has given its last.
  [[nodiscard]] std::optional<Chunk> Next();
  // Takes effect at the end of the clip: a stream that stops looping ends there.
  void SetLoop(bool loop) { loop_ = loop; }
  [[nodiscard]] const AudioClip& Clip() const { return *clip_; }

 private:
  std::shared_ptr<const AudioClip> clip_;
  std::size_t totalSamples_ = 0;
  std::size_t chunkSamples_ = 0;
  std::size_t next_ = 0;
  bool loop_ = false;
};

}  // namespace skyhop
