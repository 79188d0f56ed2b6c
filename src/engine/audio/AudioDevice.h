#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace skyhop {

class AudioOutput;

// The sound output: OpenAL Soft where a device exists, otherwise a silent stand-in. Sources
// keep their play state on the game clock (AudioPlayback) and claim voices here to be heard,
// so the state changes the same way with or without sound. The device outlives its voices (the
// engine destroys the scene before its services).
class AudioDevice {
 public:
  // Voices asked of the output: enough for the music and a burst of overlapping effects.
  static constexpr int kVoiceCount = 32;

  // What a voice is for: a one-shot may be cut off for a newer sound, a source's clip is not.
  enum class VoiceUse { Clip, OneShot };

  // Silent: no device is opened (headless runs, --mute). Otherwise the default device, or
  // quietly the silent stand-in where there is none.
  explicit AudioDevice(bool silent);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when nothing is heard.
  [[nodiscard]] bool IsSilent() const;
  // A free voice; when all are taken, the one of the oldest one-shot; an empty handle when
  // every voice plays a clip (the sound then goes unheard, its state still runs).
  [[nodiscard]] AudioVoice AcquireVoice(VoiceUse use);
  // Holds all sound while the game is paused or its window hidden, and lets it go on after;
  // the sources keep their own state throughout.
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return paused_; }
  // Once a frame: tops up the long clips (the music) that stream to the output.
  void Feed();
  // Voices the output is sounding right now (0 when silent).
  [[nodiscard]] int SoundingVoiceCount() const;

 private:
  friend class AudioVoice;
  struct Slot {
    std::uint32_t generation = 0;
    bool taken = false;
    VoiceUse use = VoiceUse::Clip;
    std::uint64_t order = 0;  // when it was taken, to find the oldest
  };
  [[nodiscard]] bool IsHeldBy(int slot, std::uint32_t generation) const;
  void Release(int slot, std::uint32_t generation);
  [[nodiscard]] AudioOutput& Output() const { return *output_; }
  AudioVoice Claim(int slot, VoiceUse use);

  std::unique_ptr<AudioOutput> output_;
  std::vector<Slot> slots_;
  std::uint64_t nextOrder_ = 1;
  bool paused_ = false;
};

}  // namespace skyhop
