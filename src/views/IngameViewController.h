#pragma once

#include "engine/core/Ref.h"
#include "run/LevelProgress.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Image;
class Label;
class RectTransform;

// The heads-up display of a level run: the level pill sliding in from the top with the level's
// progress bar under it, the run's coins with a pop on each change, a draining bar for each
// power mode while it runs, and a "GO!" cue when control starts. Everything is read from the
// run, the player and the coin bank each frame, after they have stepped, so none of them knows
// the screen.
class IngameViewController final : public Cloneable<IngameViewController, BaseViewController> {
 public:
  // Anchored y of the level pill while shown, and while the view is closed.
  static constexpr float kLevelPanelShownY = -10.0F;
  static constexpr float kLevelPanelHiddenY = 150.0F;
  static constexpr float kLevelPanelSlideSeconds = 0.5F;
  // The coin counter's pop: the scale it jumps to and how long it takes to settle.
  static constexpr float kCoinPopScale = 1.3F;
  static constexpr float kCoinPopSeconds = 0.35F;
  // The GO! cue pops in, holds, then fades.
  static constexpr float kGoPopSeconds = 0.4F;
  static constexpr float kGoSeconds = 1.0F;

  Ref<RectTransform> lelfPanelTrans;
  Ref<RectTransform> magnetModePanelTrans;
  Ref<RectTransform> shieldModePanelTrans;
  Ref<Image> magnetModeSlider;
  Ref<Image> shieldModeSlider;
  Ref<Label> levelText;
  Ref<RectTransform> collectedCoinsTrans;
  Ref<Label> collectedCoinsText;
  Ref<Image> levelProgressSlider;
  Ref<Label> goText;

  void OnShow() override;
  void OnClose() override;

  // The run's progress through its level so far, the same share the bar shows.
  [[nodiscard]] const LevelProgress& Progress() const { return progress_; }
  // How many times the GO! cue has come up in this run.
  [[nodiscard]] int GoShownCount() const { return goShown_; }

 protected:
  // Brings each mode's bar in line with the player's mode, the counter and the progress bar in
  // line with the run, and plays the cues' motion.
  void LateUpdate() override;

 private:
  void FollowCoins();
  void FollowProgress();
  void FollowGo();

  LevelProgress progress_;
  int shownCoins_ = 0;
  float popElapsed_ = kCoinPopSeconds;
  int goShown_ = 0;
  float goElapsed_ = kGoSeconds;
};

}  // namespace skyhop
