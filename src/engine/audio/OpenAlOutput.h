#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace skyhop {

// Sound through OpenAL Soft on the system's default device: one OpenAL source per voice, and
// one buffer per clip, made the first time the clip plays and kept while the clip lives.
class OpenAlOutput final : public AudioOutput {
 public:
  // Opens the default device with up to `voices` voices; null where there is no device. The
  // library's own complaints on the way are kept off stderr unless ALSOFT_LOGLEVEL is set.
  static std::unique_ptr<OpenAlOutput> Open(int voices);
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

 private:
  struct Device;
  explicit OpenAlOutput(std::unique_ptr<Device> device);
  std::unique_ptr<Device> device_;
};

}  // namespace skyhop
