#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/AudioOutput.h"

namespace skyhop {

// Sound through OpenAL Soft on the system's default device: one OpenAL source per voice, and
// one buffer per clip (one per stretch of its play order), made the first time the clip plays
// and kept while the clip lives. A long clip (the music) streams instead: a few chunks of it, in
// the order it is heard, are queued when it starts, and Feed refills them as they are played, so
// starting it hands over a few hundred kilobytes rather than megabytes.
class OpenAlOutput final : public AudioOutput {
 public:
  // How long clips stream.
  struct Streaming {
    std::size_t chunkFrames = 8192;  // a buffer's share: under 0.2 s at 44.1 kHz
    // Chunks queued at a time: together they outlast a long frame. 0 streams nothing.
    std::size_t queuedChunks = 6;
    // Only clips longer than this many chunks stream (3 s at 44.1 kHz): an effect, which
    // lasts a second or so and plays again and again, keeps its one buffer.
    std::size_t streamsAboveChunks = 16;
  };

  // Opens the default device with up to `voices` voices; null where there is no device. The
  // library's own complaints on the way are kept off stderr unless ALSOFT_LOGLEVEL is set.
  static std::unique_ptr<OpenAlOutput> Open(int voices);
  static std::unique_ptr<OpenAlOutput> Open(int voices, Streaming streaming);
  // A device that sounds nothing by itself and mixes only when RenderLoopback asks, in
  // stereo floats at `sampleRate`: tests hear exactly what the output would play. Null where
  // the library has no loopback devices.
  static std::unique_ptr<OpenAlOutput> OpenLoopback(int voices, int sampleRate,
                                                    Streaming streaming);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  [[nodiscard]] bool IsSilent() const override { return false; }
  [[nodiscard]] int VoiceCount() const override;
  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
             float gain) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  void SetLoop(int voice, bool loop) override;
  [[nodiscard]] bool IsSounding(int voice) const override;
  void SetDevicePaused(bool paused) override;
  void Feed() override;

  // On a loopback output, mixes the next stereo.size() / 2 frames into `stereo`.
  void RenderLoopback(std::span<float> stereo);
  // Sample frames handed to the device so far, clips and stream chunks together.
  [[nodiscard]] std::size_t FramesUploaded() const;

 private:
  struct Device;
  explicit OpenAlOutput(std::unique_ptr<Device> device);
  static std::unique_ptr<OpenAlOutput> MakeVoices(std::unique_ptr<Device> device, int voices,
                                                  Streaming streaming);
  void StartStream(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain);
  std::unique_ptr<Device> device_;
};

}  // namespace skyhop
