#pragma once

#include <memory>

namespace skyhop {

class AudioClip;

// Where sound goes: a fixed set of voices, each playing at most one clip. The playback state
// lives above this (AudioPlayback, on the game clock); an output only makes it heard, so
// every output takes the same orders and a silent one can ignore them all.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // True when nothing is ever heard.
  [[nodiscard]] virtual bool IsSilent() const = 0;
  // Voices numbered 0 to VoiceCount() - 1.
  [[nodiscard]] virtual int VoiceCount() const = 0;
  // Plays `clip` from its start on `voice`, replacing whatever the voice played.
  virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                     float gain) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  // Silences the voice and lets go of its clip.
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void SetLoop(int voice, bool loop) = 0;
  // Holds (true) or lets go on (false) everything the output sounds, every voice where it was,
  // without touching any voice's own state: the game is paused or its window is hidden.
  virtual void SetDevicePaused(bool /*paused*/) {}
  // Once a frame: an output that streams long clips tops up what it has queued.
  virtual void Feed() {}
  // Whether the output itself is sounding the voice right now (false on a silent output).
  [[nodiscard]] virtual bool IsSounding(int voice) const = 0;
};

}  // namespace skyhop
