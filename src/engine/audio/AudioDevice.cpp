#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/SilentAudioOutput.h"

namespace skyhop {

AudioDevice::AudioDevice(bool silent) {
  if (!silent) {
    output_ = OpenAlOutput::Open(kVoiceCount);
  }
  if (output_ == nullptr) {
    output_ = std::make_unique<SilentAudioOutput>(kVoiceCount);
  }
  slots_.resize(static_cast<std::size_t>(output_->VoiceCount()));
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Feed() {
  output_->Feed();
}

bool AudioDevice::IsSilent() const {
  return output_->IsSilent();
}

AudioVoice AudioDevice::AcquireVoice(VoiceUse use) {
  int oldestOneShot = -1;
  for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
    const Slot& entry = slots_[static_cast<std::size_t>(slot)];
    if (!entry.taken) {
      return Claim(slot, use);
    }
    if (entry.use == VoiceUse::OneShot &&
        (oldestOneShot < 0 ||
         entry.order < slots_[static_cast<std::size_t>(oldestOneShot)].order)) {
      oldestOneShot = slot;
    }
  }
  if (oldestOneShot < 0) {
    return {};
  }
  output_->Stop(oldestOneShot);
  return Claim(oldestOneShot, use);
}

void AudioDevice::SetPaused(bool paused) {
  if (paused != paused_) {
    paused_ = paused;
    output_->SetDevicePaused(paused);
  }
}

int AudioDevice::SoundingVoiceCount() const {
  int sounding = 0;
  for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
    if (output_->IsSounding(slot)) {
      ++sounding;
    }
  }
  return sounding;
}

AudioVoice AudioDevice::Claim(int slot, VoiceUse use) {
  Slot& entry = slots_[static_cast<std::size_t>(slot)];
  ++entry.generation;  // whoever held it before no longer does
  entry.taken = true;
  entry.use = use;
  entry.order = nextOrder_++;
  return {*this, slot, entry.generation};
}

bool AudioDevice::IsHeldBy(int slot, std::uint32_t generation) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
    return false;
  }
  const Slot& entry = slots_[static_cast<std::size_t>(slot)];
  return entry.taken && entry.generation == generation;
}

void AudioDevice::Release(int slot, std::uint32_t generation) {
  if (!IsHeldBy(slot, generation)) {
    return;
  }
  output_->Stop(slot);
  slots_[static_cast<std::size_t>(slot)].taken = false;
}

}  // namespace skyhop
