#include "engine/audio/AudioVoice.h"

#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOutput.h"

namespace skyhop {

AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : device_(std::exchange(other.device_, nullptr)),
      slot_(std::exchange(other.slot_, -1)),
      generation_(other.generation_) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
  if (this != &other) {
    Reset();
    device_ = std::exchange(other.device_, nullptr);
    slot_ = std::exchange(other.slot_, -1);
    generation_ = other.generation_;
  }
  return *this;
}

bool AudioVoice::Holds() const {
  return device_ != nullptr && device_->IsHeldBy(slot_, generation_);
}

void AudioVoice::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) const {
  if (Holds()) {
    device_->Output().Start(slot_, clip, loop, gain);
  }
}

void AudioVoice::Pause() const {
  if (Holds()) {
    device_->Output().Pause(slot_);
  }
}

void AudioVoice::Resume() const {
  if (Holds()) {
    device_->Output().Resume(slot_);
  }
}

void AudioVoice::SetGain(float gain) const {
  if (Holds()) {
    device_->Output().SetGain(slot_, gain);
  }
}

void AudioVoice::SetLoop(bool loop) const {
  if (Holds()) {
    device_->Output().SetLoop(slot_, loop);
  }
}

bool AudioVoice::IsSounding() const {
  return Holds() && device_->Output().IsSounding(slot_);
}

void AudioVoice::Reset() {
  if (device_ != nullptr) {
    device_->Release(slot_, generation_);
  }
  device_ = nullptr;
  slot_ = -1;
}

}  // namespace skyhop
