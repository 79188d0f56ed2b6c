#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"

namespace skyhop {

class AudioClip;

// One clip being played: stopped, playing or paused, with its position, all on the game clock.
// The voice it holds only makes this heard, so the states change identically whether the
// device is real or silent. An audio source's clip and each of its one-shots are one of these.
class AudioPlayback {
 public:
  enum class State { Stopped, Playing, Paused };

  // Plays `clip` from its start at game time `now`. A missing or empty clip leaves it stopped.
  void Play(AudioDevice& device, AudioDevice::VoiceUse use, std::shared_ptr<const AudioClip> clip,
            bool loop, float gain, double now);
  // Back to stopped; the voice is given back.
  void Stop();
  // A playing clip keeps its position; anything else is left as it is.
  void Pause(double now);
  // A paused clip goes on from where it was.
  void Resume(double now);
  // Takes effect at once; a playing clip that stops looping ends after the current pass.
  void SetLoop(bool loop, double now);
  void SetGain(float gain);

  // Stops a clip that has run out by `now` and returns the state then.
  State Update(double now);
  // The state at `now`, counting a clip that has run out as stopped.
  [[nodiscard]] State StateAt(double now) const;
  // Seconds into the clip at `now` (0 when stopped).
  [[nodiscard]] double PositionAt(double now) const;
  // Whether the voice is still heard (false on a silent device, or once the voice was taken).
  [[nodiscard]] bool IsSounding() const { return voice_.IsSounding(); }

 private:
  [[nodiscard]] double Duration() const;

  std::shared_ptr<const AudioClip> clip_;
  AudioVoice voice_;
  State state_ = State::Stopped;
  bool loop_ = false;
  double startTime_ = 0.0;  // game time the clip would have started to be where it is now
  double pausedAt_ = 0.0;   // position kept while paused
};

}  // namespace skyhop
