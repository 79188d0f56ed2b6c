#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioPlayback.h"
#include "engine/core/Component.h"

namespace skyhop {

class AudioClip;
class AudioDevice;

// Plays sounds for its object: one clip at a time with play, pause and stop (the music), and
// any number of overlapping one-shots (the effects). Its volume and mute flag apply to all of
// them. The play state runs on the game clock, the same with or without a sound device.
// Everything it plays ends when the object is deactivated or the component disabled, and
// nothing plays while it is inactive.
class AudioSource final : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  // Copies the authored settings (clip, loop, volume, mute); nothing of the playback.
  AudioSource(const AudioSource& other);
  ~AudioSource() override = default;

  // The clip Play plays; a different clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Whether the clip starts over when it ends; takes effect at once.
  void SetLoop(bool loop);
  [[nodiscard]] bool Loop() const { return loop_; }
  // 0 to 1; values outside are clamped.
  void SetVolume(float volume);
  [[nodiscard]] float Volume() const { return volume_; }
  // A muted source plays on at zero loudness; its volume keeps its value.
  void SetMute(bool mute);
  [[nodiscard]] bool Mute() const { return mute_; }
  // The loudness the clip is played at: the volume, or 0 while muted.
  [[nodiscard]] float EffectiveVolume() const { return GainFor(1.0F); }

  // Starts the clip from its beginning (again, if it was playing or paused).
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are.
  void Pause();
  // Lets whatever Pause held go on.
  void UnPause();
  // The clip is playing: after Play, until it has run out (never, when looping), unless
  // stopped or paused. One-shots do not count.
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsPaused() const;
  // Seconds into the clip (0 when stopped).
  [[nodiscard]] double Time() const;

  // Plays `clip` once at volume x volumeScale (0 to 1), over the clip and other one-shots.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0F);
  // One-shots not yet run out (paused ones included).
  [[nodiscard]] int OneShotCount() const;
  // Whether the device is sounding any of this source's sounds now (never on a silent one).
  [[nodiscard]] bool IsSounding() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct OneShot {
    AudioPlayback playback;
    float volumeScale = 1.0F;
  };
  [[nodiscard]] double Now() const;
  [[nodiscard]] AudioDevice& Device() const;
  [[nodiscard]] float GainFor(float volumeScale) const;
  void ApplyGain();
  void DropFinishedOneShots(double now);

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0F;
  bool mute_ = false;
  AudioPlayback clipPlayback_;
  std::vector<OneShot> oneShots_;
};

}  // namespace skyhop
