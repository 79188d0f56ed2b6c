#pragma once

#include <cstdint>
#include <memory>

namespace skyhop {

class AudioClip;
class AudioDevice;

// A claim on one voice of an audio device, given back when it goes away. The device may take
// the voice back for a newer sound (see AudioDevice::AcquireVoice); from then on the orders of
// this handle are ignored and Holds() is false.
class AudioVoice {
 public:
  AudioVoice() = default;
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;
  ~AudioVoice() { Reset(); }

  // Whether the voice is still this handle's.
  [[nodiscard]] bool Holds() const;
  // The same orders as AudioOutput, on this voice.
  void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) const;
  void Pause() const;
  void Resume() const;
  void SetGain(float gain) const;
  void SetLoop(bool loop) const;
  [[nodiscard]] bool IsSounding() const;
  // Silences the voice and gives it back.
  void Reset();

 private:
  friend class AudioDevice;
  AudioVoice(AudioDevice& device, int slot, std::uint32_t generation)
      : device_(&device), slot_(slot), generation_(generation) {}

  AudioDevice* device_ = nullptr;
  int slot_ = -1;
  std::uint32_t generation_ = 0;
};

}  // namespace skyhop
