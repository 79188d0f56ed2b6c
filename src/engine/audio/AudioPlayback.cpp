#include "engine/audio/AudioPlayback.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace skyhop {

void AudioPlayback::Play(AudioDevice& device, AudioDevice::VoiceUse use,
                         std::shared_ptr<const AudioClip> clip, bool loop, float gain, double now) {
  Stop();
  if (clip == nullptr || clip->IsEmpty()) {
    return;
  }
  clip_ = std::move(clip);
  loop_ = loop;
  state_ = State::Playing;
  startTime_ = now;
  pausedAt_ = 0.0;
  voice_ = device.AcquireVoice(use);
  voice_.Start(clip_, loop_, gain);
}

void AudioPlayback::Stop() {
  state_ = State::Stopped;
  voice_.Reset();
  clip_.reset();
}

void AudioPlayback::Pause(double now) {
  if (Update(now) != State::Playing) {
    return;
  }
  pausedAt_ = PositionAt(now);
  state_ = State::Paused;
  voice_.Pause();
}

void AudioPlayback::Resume(double now) {
  if (state_ != State::Paused) {
    return;
  }
  startTime_ = now - pausedAt_;
  state_ = State::Playing;
  voice_.Resume();
}

void AudioPlayback::SetLoop(bool loop, double now) {
  if (Update(now) == State::Playing && loop != loop_) {
    // Count from the start of the current pass, so a clip that stops looping ends with it.
    startTime_ = now - PositionAt(now);
  }
  loop_ = loop;
  voice_.SetLoop(loop);
}

void AudioPlayback::SetGain(float gain) {
  voice_.SetGain(gain);
}

AudioPlayback::State AudioPlayback::Update(double now) {
  if (state_ == State::Playing && StateAt(now) == State::Stopped) {
    Stop();
  }
  return state_;
}

AudioPlayback::State AudioPlayback::StateAt(double now) const {
  if (state_ == State::Playing && !loop_ && now - startTime_ >= Duration()) {
    return State::Stopped;
  }
  return state_;
}

double AudioPlayback::PositionAt(double now) const {
  switch (StateAt(now)) {
    case State::Stopped:
      return 0.0;
    case State::Paused:
      return pausedAt_;
    case State::Playing:
      break;
  }
  const double elapsed = now - startTime_;
  return loop_ ? std::fmod(elapsed, Duration()) : elapsed;
}

double AudioPlayback::Duration() const {
  return clip_ != nullptr ? clip_->Duration() : 0.0;
}

}  // namespace skyhop
