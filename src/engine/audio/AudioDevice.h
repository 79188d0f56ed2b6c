#pragma once

namespace skyhop {

// The sound output: OpenAL Soft where a device exists, otherwise a silent stand-in whose
// sources change state exactly the same way.
class AudioDevice {
 public:
  explicit AudioDevice(bool silent);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  [[nodiscard]] bool IsSilent() const { return silent_; }

 private:
  bool silent_;
};

}  // namespace skyhop
