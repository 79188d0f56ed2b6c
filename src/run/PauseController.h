#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class Button;
class GameObject;
class Image;
class Label;

// A pause in a run: Esc, a gamepad's Start, or the window coming back after it was hidden,
// minimised or left pauses the engine (no game frames, sound held) while the run is playing,
// and shows the pause menu. Resume (its button, a tap beside the buttons, Back or the pause key
// again) goes on through a short countdown drawn over the game, so play does not restart at
// full speed under the player's finger. Restart and home leave through the loading scene with
// the run's coins claimed into the bank, so leaving never loses a coin; the sound and music
// switches change the same stored settings as home's. Up, Down, Left and Right move the focus
// ring through the menu's buttons, Enter presses the focused one.
class PauseController final : public Cloneable<PauseController> {
 public:
  enum class Phase { Running, Paused, CountingDown, Leaving };
  // The kind of input the player used last, which the hint's wording follows.
  enum class InputKind { Touch, Keys };

  // Seconds of real time the countdown before resuming lasts.
  float countdownSeconds = 3.0F;
  // The overlay shown while paused or counting down, its large label ("Paused", then 3, 2, 1)
  // and the line below it saying how to go on.
  Ref<GameObject> overlayTrans;
  Ref<Label> titleTrans;
  Ref<Label> hintTrans;
  // The menu, shown while paused, not during the countdown.
  Ref<GameObject> menuTrans;
  Ref<Button> resumeButton;
  Ref<Button> restartButton;
  Ref<Button> homeButton;
  Ref<Button> soundButton;
  Ref<Button> musicButton;
  // The switches' icons, which show whether each setting is on.
  Ref<Image> soundIcon;
  Ref<Image> musicIcon;
  char32_t soundOnGlyph = 0;
  char32_t soundOffGlyph = 0;
  char32_t musicGlyph = 0;
  Color switchOnColor{1.0F, 1.0F, 1.0F, 1.0F};
  Color switchOffColor{0.5F, 0.5F, 0.5F, 1.0F};

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] InputKind LastInput() const { return lastInput_; }
  // The menu button the focus ring is on (the one Enter presses), or null outside the menu.
  [[nodiscard]] Button* FocusedButton() const;
  // Pauses a playing run (nothing when the run is not playing).
  void Pause();
  // Starts the countdown that resumes a paused run.
  void Resume();
  // Reloads the level through the loading scene, as the result screen's retry does.
  void OnClickRestartButton();
  // Goes home through the loading scene.
  void OnClickHomeButton();
  // Flip the stored settings, as home's fold-out does.
  void OnClickSoundButton();
  void OnClickMusicButton();

 protected:
  [[nodiscard]] bool RunsWhilePaused() const override { return true; }
  void Update() override;
  // A pause never outlives the run: leaving the scene lets the engine go on.
  void OnDisable() override;

 private:
  [[nodiscard]] bool RunIsPlaying() const;
  [[nodiscard]] std::vector<Button*> MenuButtons() const;
  void ShowPaused();
  void ShowMenu(bool shown);
  void ShowHint();
  void ShowSwitches();
  void MoveFocus(int step);
  void FollowInputKind();
  // A press on the dimmed game rather than on one of the menu's buttons.
  [[nodiscard]] bool TappedBesideTheMenu();
  void Leave(const char* scene);
  void Finish();

  Phase phase_ = Phase::Running;
  InputKind lastInput_ = InputKind::Touch;
  float remaining_ = 0.0F;
  std::size_t focus_ = 0;
};

}  // namespace skyhop
