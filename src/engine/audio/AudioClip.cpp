#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/core/Log.h"

namespace skyhop {

namespace {
// What an empty clip reports; any valid rate would do.
constexpr int kFallbackSampleRate = 44100;
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate) {
  Validate(samples);
  intSamples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate) {
  Validate(samples);
  floatSamples_ = std::move(samples);
}

template <class Sample>
void AudioClip::Validate(std::vector<Sample>& samples) {
  if ((channels_ != 1 && channels_ != 2) || sampleRate_ < 1 || sampleRate_ > kMaxSampleRate) {
    LogError("audio clip '" + name_ + "' has " + std::to_string(channels_) + " channels at " +
             std::to_string(sampleRate_) +
             " Hz; clips need 1 or 2 channels at 1 to 384000 Hz. It stays silent");
    channels_ = 1;
    sampleRate_ = kFallbackSampleRate;
    samples.clear();
    return;
  }
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels,
                                                      int sampleRate,
                                                      std::vector<std::int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                           std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                           std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::LengthOnly(std::string name, int channels,
                                                       int sampleRate, std::size_t frames) {
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, sampleRate,
                                          std::vector<std::int16_t>{});
  // A bad format has been said and left the clip empty; it stays so.
  if (clip->channels_ == channels && clip->sampleRate_ == sampleRate) {
    clip->lengthOnlyFrames_ = frames;
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Arranged(std::string name, int channels, int sampleRate,
                                                     std::vector<std::int16_t> samples,
                                                     std::vector<Stretch> order) {
  auto clip = std::make_shared<AudioClip>(name, channels, sampleRate, std::move(samples));
  const std::size_t stored = clip->intSamples_.size() / static_cast<std::size_t>(clip->channels_);
  for (const Stretch& stretch : order) {
    if (stretch.firstFrame + stretch.frames > stored) {
      LogError("audio clip '" + name + "' plays frames " + std::to_string(stretch.firstFrame) +
               " to " + std::to_string(stretch.firstFrame + stretch.frames) + " of " +
               std::to_string(stored) + "; its play order must stay inside it. It stays silent");
      return std::make_shared<AudioClip>(std::move(name), channels, sampleRate,
                                         std::vector<std::int16_t>{});
    }
  }
  clip->order_ = std::move(order);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::LaidOut(const std::shared_ptr<const AudioClip>& clip) {
  if (clip == nullptr || clip->order_.empty()) {
    return clip;
  }
  const auto channels = static_cast<std::size_t>(clip->channels_);
  std::vector<std::int16_t> heard;
  heard.reserve(clip->FrameCount() * channels);
  for (const Stretch& stretch : clip->order_) {
    const auto from =
        clip->intSamples_.begin() + static_cast<std::ptrdiff_t>(stretch.firstFrame * channels);
    heard.insert(heard.end(), from, from + static_cast<std::ptrdiff_t>(stretch.frames * channels));
  }
  return FromInt16(clip->name_, clip->channels_, clip->sampleRate_, std::move(heard));
}

std::size_t AudioClip::FrameCount() const {
  if (!HasSamples()) {
    return lengthOnlyFrames_;
  }
  if (!order_.empty()) {
    std::size_t frames = 0;
    for (const Stretch& stretch : order_) {
      frames += stretch.frames;
    }
    return frames;
  }
  const std::size_t samples = IsFloat() ? floatSamples_.size() : intSamples_.size();
  return samples / static_cast<std::size_t>(channels_);
}

double AudioClip::Duration() const {
  return static_cast<double>(FrameCount()) / static_cast<double>(sampleRate_);
}

}  // namespace skyhop
