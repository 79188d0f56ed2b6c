#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemRegistry.h"

namespace skyhop {

namespace {
float ClampUnit(float value) {
  return value >= 0.0F ? std::min(value, 1.0F) : 0.0F;  // NaN reads as 0
}
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) {
    return;
  }
  clipPlayback_.Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  clipPlayback_.SetLoop(loop, Now());
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampUnit(volume);
  ApplyGain();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    return;
  }
  clipPlayback_.Play(Device(), AudioDevice::VoiceUse::Clip, clip_, loop_, GainFor(1.0F), Now());
}

void AudioSource::Stop() {
  clipPlayback_.Stop();
  oneShots_.clear();
}

void AudioSource::Pause() {
  const double now = Now();
  clipPlayback_.Pause(now);
  for (OneShot& shot : oneShots_) {
    shot.playback.Pause(now);
  }
}

void AudioSource::UnPause() {
  const double now = Now();
  clipPlayback_.Resume(now);
  for (OneShot& shot : oneShots_) {
    shot.playback.Resume(now);
  }
}

bool AudioSource::IsPlaying() const {
  return clipPlayback_.StateAt(Now()) == AudioPlayback::State::Playing;
}

bool AudioSource::IsPaused() const {
  return clipPlayback_.StateAt(Now()) == AudioPlayback::State::Paused;
}

double AudioSource::Time() const {
  return clipPlayback_.PositionAt(Now());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled() || clip == nullptr) {
    return;
  }
  const double now = Now();
  DropFinishedOneShots(now);
  OneShot& shot = oneShots_.emplace_back();
  shot.volumeScale = ClampUnit(volumeScale);
  shot.playback.Play(Device(), AudioDevice::VoiceUse::OneShot, std::move(clip), false,
                     GainFor(shot.volumeScale), now);
  if (shot.playback.StateAt(now) == AudioPlayback::State::Stopped) {
    oneShots_.pop_back();  // an empty clip: nothing to keep
  }
}

int AudioSource::OneShotCount() const {
  const double now = Now();
  return static_cast<int>(
      std::count_if(oneShots_.begin(), oneShots_.end(), [now](const OneShot& shot) {
        return shot.playback.StateAt(now) != AudioPlayback::State::Stopped;
      }));
}

bool AudioSource::IsSounding() const {
  return clipPlayback_.IsSounding() ||
         std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const OneShot& shot) { return shot.playback.IsSounding(); });
}

void AudioSource::Update() {
  const double now = Now();
  clipPlayback_.Update(now);  // gives back the voice of a clip that ran out
  DropFinishedOneShots(now);
}

void AudioSource::OnDisable() {
  Stop();
}

double AudioSource::Now() const {
  // An inactive source plays nothing, so it needs no clock (and may not be on an object yet).
  return IsActiveAndEnabled() ? Systems().Get<FrameClock>().Time() : 0.0;
}

AudioDevice& AudioSource::Device() const {
  return Systems().Get<AudioDevice>();
}

float AudioSource::GainFor(float volumeScale) const {
  return mute_ ? 0.0F : volume_ * volumeScale;
}

void AudioSource::ApplyGain() {
  clipPlayback_.SetGain(GainFor(1.0F));
  for (OneShot& shot : oneShots_) {
    shot.playback.SetGain(GainFor(shot.volumeScale));
  }
}

void AudioSource::DropFinishedOneShots(double now) {
  std::erase_if(oneShots_, [now](OneShot& shot) {
    return shot.playback.Update(now) == AudioPlayback::State::Stopped;
  });
}

}  // namespace skyhop
