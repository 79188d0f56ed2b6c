#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skyhop {

// A sound held in memory as PCM samples: mono or interleaved stereo, 16-bit integers or floats
// in [-1, 1], at a given sample rate. Clips are made once (the game synthesises its sounds at
// start-up) and shared read-only between sources as std::shared_ptr<const AudioClip>; each
// audio device copies one into its own buffer the first time it plays it.
class AudioClip {
 public:
  static constexpr int kMaxSampleRate = 384000;

  // Samples that do not make a clip (channels other than 1 or 2, a sample rate outside
  // 1..kMaxSampleRate) give one error line and a silent, empty clip; a trailing half of a
  // stereo frame is dropped.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  // Shortcuts that make the shared, read-only form the sources take.
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int sampleRate,
                                                    std::vector<std::int16_t> samples);
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                    std::vector<float> samples);
  // A stretch of a clip's samples, in frames.
  struct Stretch {
    std::size_t firstFrame = 0;
    std::size_t frames = 0;
  };
  // A clip heard as `order` plays stretches of its samples one after the other (a piece of
  // music whose sections repeat holds each section once). A stretch that runs past the samples
  // gives one error line and an empty clip.
  static std::shared_ptr<const AudioClip> Arranged(std::string name, int channels, int sampleRate,
                                                   std::vector<std::int16_t> samples,
                                                   std::vector<Stretch> order);
  // A clip that has a length and no samples: what a run nobody hears plays, so that its play
  // state runs exactly as with the real clip while nothing is made to fill it.
  static std::shared_ptr<const AudioClip> LengthOnly(std::string name, int channels, int sampleRate,
                                                     std::size_t frames);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int Channels() const { return channels_; }
  [[nodiscard]] int SampleRate() const { return sampleRate_; }
  [[nodiscard]] bool IsFloat() const { return !floatSamples_.empty(); }
  // Sample frames heard (one sample per channel): the play order's, when it has one.
  [[nodiscard]] std::size_t FrameCount() const;
  // The stretches of the samples heard one after the other; empty when they are heard straight
  // through.
  [[nodiscard]] std::span<const Stretch> PlayOrder() const { return order_; }
  // The samples as heard, in a clip of their own (the same clip when it has no play order).
  [[nodiscard]] static std::shared_ptr<const AudioClip> LaidOut(
      const std::shared_ptr<const AudioClip>& clip);
  [[nodiscard]] double Duration() const;
  [[nodiscard]] bool IsEmpty() const { return FrameCount() == 0; }
  // Whether it holds samples to be heard (a length-only clip does not).
  [[nodiscard]] bool HasSamples() const { return !intSamples_.empty() || !floatSamples_.empty(); }
  // The samples as stored; the other form is empty.
  [[nodiscard]] std::span<const std::int16_t> Int16Samples() const { return intSamples_; }
  [[nodiscard]] std::span<const float> FloatSamples() const { return floatSamples_; }

 private:
  template <class Sample>
  void Validate(std::vector<Sample>& samples);

  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<std::int16_t> intSamples_;
  std::vector<float> floatSamples_;
  std::size_t lengthOnlyFrames_ = 0;
  std::vector<Stretch> order_;
};

}  // namespace skyhop
