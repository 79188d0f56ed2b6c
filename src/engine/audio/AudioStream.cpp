#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace skyhop {

namespace {
std::size_t SampleCount(const AudioClip& clip) {
  return clip.IsFloat() ? clip.FloatSamples().size() : clip.Int16Samples().size();
}
}  // namespace

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
  totalSamples_ = SampleCount(*clip_);
  chunkSamples_ = kChunkFrames * static_cast<std::size_t>(std::max(clip_->Channels(), 1));
}

bool AudioStream::IsWorthStreaming(const AudioClip& clip, std::size_t chunks) {
  const auto channels = static_cast<std::size_t>(std::max(clip.Channels(), 1));
  return SampleCount(clip) > chunks * kChunkFrames * channels;
}

std::optional<AudioStream::Chunk> AudioStream::Next() {
  if (totalSamples_ == 0) {
    return std::nullopt;
  }
  if (next_ >= totalSamples_) {
    if (!loop_) {
      return std::nullopt;
    }
    next_ = 0;
  }
  const Chunk chunk{next_, std::min(chunkSamples_, totalSamples_ - next_)};
  next_ += chunk.sampleCount;
  return chunk;
}

}  // namespace skyhop
