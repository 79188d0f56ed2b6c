#include "services/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/SoundBank.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
constexpr int kSoundStoredOn = 1;
constexpr int kSoundStoredOff = 0;

// Share of a fade done after `elapsed` of `total` seconds; a fade of no length is done at once.
float FadeShare(float elapsed, float total) {
  return total > 0.0F ? std::clamp(elapsed / total, 0.0F, 1.0F) : 1.0F;
}
}  // namespace

bool SoundManager::IsSoundOff() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_SOUND, kSoundStoredOn) == kSoundStoredOff;
}

bool SoundManager::IsMusicOff() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_MUSIC, kSoundStoredOn) == kSoundStoredOff;
}

void SoundManager::OnCreate() {
  // Music asked for in a scene belongs to it: the next scene does not hear it start.
  sceneUnloading_ =
      Subscription<>(GetEngine().Scenes().SceneUnloading(), [this] { pendingTrack_.reset(); });
}

void SoundManager::Start() {
  KeyValueStore& store = GetEngine().Store();
  for (const char* key : {StoreKeys::PPK_SOUND, StoreKeys::PPK_MUSIC}) {
    if (!store.HasKey(key)) {
      store.SetInt(key, kSoundStoredOn);
    }
  }
  if (AudioSource* effects = soundSource.Get()) {
    effects->SetMute(IsSoundOff());
  }
  if (AudioSource* music = musicSource.Get()) {
    music->SetMute(IsMusicOff());
  }
}

void SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& clip) const {
  if (AudioSource* effects = soundSource.Get()) {
    effects->PlayOneShot(clip);
  }
}

void SoundManager::PlayMusic(const std::shared_ptr<const AudioClip>& clip,
                             float increaseVolumeTime) {
  if (IsMusicOff() || musicSource.Get() == nullptr) {
    return;
  }
  StartMusic(clip, increaseVolumeTime);
}

void SoundManager::PlayTrack(std::string_view track, float increaseVolumeTime) {
  if (IsMusicOff() || musicSource.Get() == nullptr) {
    return;
  }
  if (const auto clip = TryMusicClip(track)) {
    StartMusic(*clip, increaseVolumeTime);
    return;
  }
  pendingTrack_ = PendingTrack{std::string(track), increaseVolumeTime, false};
}

void SoundManager::StartMusic(const std::shared_ptr<const AudioClip>& clip,
                              float increaseVolumeTime) {
  pendingTrack_.reset();
  AudioSource* music = musicSource.Get();
  if (music == nullptr) {
    return;
  }
  music->SetClip(clip);
  music->SetLoop(true);
  music->Play();
  (void)StartRoutine(CRIncreaseVolume(increaseVolumeTime));
}

void SoundManager::LateUpdate() {
  if (!pendingTrack_ || pendingTrack_->held) {
    return;
  }
  // The setting was tested when the track was asked for: switched off since, the music plays
  // muted, as music already playing would.
  if (const auto clip = TryMusicClip(pendingTrack_->track)) {
    StartMusic(*clip, pendingTrack_->increaseVolumeTime);
  }
}

void SoundManager::StopMusic(float decreaseVolumeTime) {
  pendingTrack_.reset();
  (void)StartRoutine(CRDecreaseVolume(decreaseVolumeTime));
}

void SoundManager::PauseMusic(float decreaseVolumeTime) {
  if (pendingTrack_) {
    pendingTrack_->held = true;
  }
  (void)StartRoutine(CRPauseMusic(decreaseVolumeTime));
}

void SoundManager::ResumeMusic(float increaseVolumeTime) {
  if (pendingTrack_) {
    pendingTrack_->held = false;
  }
  (void)StartRoutine(CRResumeMusic(increaseVolumeTime));
}

void SoundManager::ToggleSound() {
  Toggle(StoreKeys::PPK_SOUND, soundSource.Get());
}

void SoundManager::ToggleMusic() {
  Toggle(StoreKeys::PPK_MUSIC, musicSource.Get());
}

void SoundManager::Toggle(const char* key, AudioSource* source) {
  KeyValueStore& store = GetEngine().Store();
  const bool wasOff = store.GetInt(key, kSoundStoredOn) == kSoundStoredOff;
  store.SetInt(key, wasOff ? kSoundStoredOn : kSoundStoredOff);
  if (source != nullptr) {
    source->SetMute(!wasOff);
  }
}

Routine SoundManager::CRIncreaseVolume(float increasingTime) {
  return CRFadeMusic(MusicFade::Start, increasingTime);
}

Routine SoundManager::CRDecreaseVolume(float decreasingTime) {
  return CRFadeMusic(MusicFade::Stop, decreasingTime);
}

Routine SoundManager::CRPauseMusic(float decreasingTime) {
  return CRFadeMusic(MusicFade::Pause, decreasingTime);
}

Routine SoundManager::CRResumeMusic(float increasingTime) {
  return CRFadeMusic(MusicFade::Resume, increasingTime);
}

Routine SoundManager::CRFadeMusic(MusicFade fade, float fadeTime) {
  const bool rising = fade == MusicFade::Start || fade == MusicFade::Resume;
  // A rising fade ends on the full volume; a falling one starts from the volume it finds.
  float peakVolume = rising ? kMusicVolume : 0.0F;
  if (AudioSource* music = musicSource.Get()) {
    if (fade == MusicFade::Resume) {
      music->UnPause();
    }
    if (rising) {
      music->SetVolume(0.0F);
    } else {
      peakVolume = music->Volume();
    }
  }
  float elapsed = 0.0F;
  do {
    elapsed += GetEngine().Clock().DeltaTime();
    if (AudioSource* music = musicSource.Get()) {
      const float share = FadeShare(elapsed, fadeTime);
      music->SetVolume(rising ? peakVolume * share : peakVolume * (1.0F - share));
    }
    co_await NextFrame();
  } while (elapsed < fadeTime);
  AudioSource* music = musicSource.Get();
  if (music == nullptr) {
    co_return;
  }
  if (fade == MusicFade::Stop) {
    music->Stop();
  } else if (fade == MusicFade::Pause) {
    music->Pause();
    music->SetVolume(peakVolume);
  }
}

// A read of a clip not made yet makes it there and then: that time is the sound's.
std::shared_ptr<const AudioClip> SoundManager::MusicClip(std::string_view track) const {
  const FramePhases::Timer timer(GetEngine().Phases(), FramePhase::Sound);
  return clips != nullptr ? clips->Music(track) : nullptr;
}

std::optional<std::shared_ptr<const AudioClip>> SoundManager::TryMusicClip(
    std::string_view track) const {
  if (clips == nullptr) {
    return nullptr;
  }
  return clips->TryMusic(track);
}

void SoundManager::PrepareMusic(std::string_view track) const {
  if (clips != nullptr) {
    clips->Prepare(track);
  }
}

const EffectClips& SoundManager::Effects() const {
  const FramePhases::Timer timer(GetEngine().Phases(), FramePhase::Sound);
  static const EffectClips kNone;
  return clips != nullptr ? clips->Effects() : kNone;
}

// clang-format off
const std::shared_ptr<const AudioClip>& SoundManager::Button() const { return Effects().button; }
const std::shared_ptr<const AudioClip>& SoundManager::CollectCoinItem() const { return Effects().collectCoinItem; }
const std::shared_ptr<const AudioClip>& SoundManager::EnableMagnetMode() const { return Effects().enableMagnetMode; }
const std::shared_ptr<const AudioClip>& SoundManager::EnableShieldMode() const { return Effects().enableShieldMode; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerJumped() const { return Effects().playerJumped; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerLanded() const { return Effects().playerLanded; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerBurned() const { return Effects().playerBurned; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerFreezed() const { return Effects().playerFreezed; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerExploded() const { return Effects().playerExploded; }
const std::shared_ptr<const AudioClip>& SoundManager::PlayerFalled() const { return Effects().playerFalled; }
const std::shared_ptr<const AudioClip>& SoundManager::LevelCompleted() const { return Effects().levelCompleted; }
const std::shared_ptr<const AudioClip>& SoundManager::LevelFailed() const { return Effects().levelFailed; }
const std::shared_ptr<const AudioClip>& SoundManager::Rewarded() const { return Effects().rewarded; }
const std::shared_ptr<const AudioClip>& SoundManager::Tick() const { return Effects().tick; }
const std::shared_ptr<const AudioClip>& SoundManager::Unlock() const { return Effects().unlock; }
// clang-format on

}  // namespace skyhop
