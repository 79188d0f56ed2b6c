#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/EffectClips.h"

namespace skyhop {

class AudioClip;
class AudioSource;
class SoundBank;

// Plays the game's effects and its looping music, and keeps the player's two on/off settings
// for them in the save store. Lives on the services object, so its fades outlast a scene.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // The music's full volume; fades run between 0 and this.
  static constexpr float kMusicVolume = 0.3F;

  // Authored.
  Ref<AudioSource> soundSource;
  Ref<AudioSource> musicSource;
  std::shared_ptr<const SoundBank> clips;

  // Whether the stored setting says off (a missing setting reads as on).
  [[nodiscard]] bool IsSoundOff() const;
  [[nodiscard]] bool IsMusicOff() const;

  // Plays `clip` once on the effect source, over anything it is playing. A muted source
  // swallows it; no setting is tested here.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip) const;
  // With music on: loops `clip` on the music source, its volume rising from 0 over
  // `increaseVolumeTime`. With music off nothing at all happens.
  void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float increaseVolumeTime);
  // As PlayMusic with `track`'s loop, but a loop still being made holds no frame up: the
  // music then starts, with its fade, on the first frame the loop is ready, unless the music
  // is stopped or its scene left first.
  void PlayTrack(std::string_view track, float increaseVolumeTime);
  // True while a track of PlayTrack waits for its loop.
  [[nodiscard]] bool IsMusicPending() const { return pendingTrack_.has_value(); }
  // Fades the music out, then stops it; a track still waiting never starts.
  void StopMusic(float decreaseVolumeTime);
  // Fades the music out, then pauses it at its volume before the fade; a track still waiting
  // waits for the resume as well.
  void PauseMusic(float decreaseVolumeTime);
  // Unpauses the music and fades it in from 0.
  void ResumeMusic(float increaseVolumeTime);
  // Flip the stored setting and the source's mute flag together.
  void ToggleSound();
  void ToggleMusic();

  // The music loop of a band's track name; null for an unknown name.
  [[nodiscard]] std::shared_ptr<const AudioClip> MusicClip(std::string_view track) const;
  // As MusicClip, but empty while the loop is still being made on the main thread.
  [[nodiscard]] std::optional<std::shared_ptr<const AudioClip>> TryMusicClip(
      std::string_view track) const;
  // The track a level is about to play: its music is made ahead of the first read.
  void PrepareMusic(std::string_view track) const;

  // The effects, by role.
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Button() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& CollectCoinItem() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableMagnetMode() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableShieldMode() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerJumped() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerLanded() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerBurned() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerFreezed() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerExploded() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerFalled() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelCompleted() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelFailed() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Rewarded() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Tick() const;
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Unlock() const;

  // The fades, run on this component's own object one step a frame.
  Routine CRIncreaseVolume(float increasingTime);
  Routine CRDecreaseVolume(float decreasingTime);
  Routine CRPauseMusic(float decreasingTime);
  Routine CRResumeMusic(float increasingTime);

 protected:
  void OnCreate() override;
  void Start() override;
  // After the frame's synthesis, so a loop made this frame starts this frame.
  void LateUpdate() override;

 private:
  // A track PlayTrack asked for whose loop is not made yet.
  struct PendingTrack {
    std::string track;
    float increaseVolumeTime = 0.0F;
    bool held = false;  // the music is paused: it waits for the resume too
  };
  [[nodiscard]] const EffectClips& Effects() const;
  // What a fade does before its first step and after its last.
  enum class MusicFade { Start, Resume, Stop, Pause };
  // The loop under the four fades: the rising ones go from 0 to kMusicVolume, the falling
  // ones from the volume they find to 0.
  Routine CRFadeMusic(MusicFade fade, float fadeTime);
  void Toggle(const char* key, AudioSource* source);
  // PlayMusic once the setting has been tested.
  void StartMusic(const std::shared_ptr<const AudioClip>& clip, float increaseVolumeTime);

  std::optional<PendingTrack> pendingTrack_;
  Subscription<> sceneUnloading_;
};

}  // namespace skyhop
