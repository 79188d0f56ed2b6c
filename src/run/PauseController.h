#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class Button;
class GameObject;
class Label;

// A pause in a run, for a desktop: Esc, a gamepad's Start, or the window coming back after it
// was hidden, minimised or left pauses the engine (no game frames, sound held) while the run
// is playing; the resume button (Enter, gamepad A), a tap, Back (Esc, gamepad B) or the pause
// key again resumes it through a short countdown drawn over the game, so play does not restart
// at full speed under the player's finger.
class PauseController final : public Cloneable<PauseController> {
 public:
  enum class Phase { Running, Paused, CountingDown };

  // Seconds of real time the countdown before resuming lasts.
  float countdownSeconds = 3.0F;
  // The overlay shown while paused or counting down, its large label ("Paused", then 3, 2, 1)
  // and the line below it saying how to go on.
  Ref<GameObject> overlayTrans;
  Ref<Label> titleTrans;
  Ref<Label> hintTrans;
  // Shown while paused, not during the countdown; its click resumes.
  Ref<Button> resumeButton;

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  // Pauses a playing run (nothing when the run is not playing).
  void Pause();
  // Starts the countdown that resumes a paused run.
  void Resume();

 protected:
  [[nodiscard]] bool RunsWhilePaused() const override { return true; }
  void Update() override;
  // A pause never outlives the run: leaving the scene lets the engine go on.
  void OnDisable() override;

 private:
  [[nodiscard]] bool RunIsPlaying() const;
  void ShowPaused();
  void ShowResumeButton(bool shown);
  void Finish();

  Phase phase_ = Phase::Running;
  float remaining_ = 0.0F;
};

}  // namespace skyhop
