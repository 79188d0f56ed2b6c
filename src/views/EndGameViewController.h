#pragma once

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Button;
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;

// The result screen that closes every run: completed or failed, the run's coins with the claim
// button that moves them into the bank, the bank and the stored level, and the ways on (play
// the stored level, the character scene, home).
class EndGameViewController final : public Cloneable<EndGameViewController, BaseViewController> {
 public:
  // Anchored positions of the sliding panels while the view is closed.
  static constexpr float kTopPanelHiddenY = 300.0F;
  static constexpr float kResultPanelHiddenX = -1100.0F;
  static constexpr float kBottomPanelHiddenY = -500.0F;
  // Degrees per second each sunburst routine turns the rays by.
  static constexpr float kSunburstDegreesPerSecond = 90.0F;
  static constexpr float kSceneChangeDelay = 0.25F;
  static constexpr float kClaimDelay = 0.25F;

  Ref<CanvasGroup> mainGroup;
  Ref<CanvasGroup> collectedCoinsGroup;
  Ref<RectTransform> topPanelTrans;
  Ref<RectTransform> resultPanelTrans;
  Ref<RectTransform> mainButtonsPanelTrans;
  Ref<RectTransform> bottonPanelTrans;
  Ref<GameObject> levelCompletedTextTrans;
  Ref<GameObject> levelFailedTextTrans;
  Ref<GameObject> nextLevelButtonTrans;
  Ref<GameObject> replayLevelButtonTrans;
  Ref<GameObject> doubleCoinButtonTrans;
  Ref<RectTransform> sunbrustImageTrans;
  Ref<Label> currentLevelText;
  Ref<Label> totalCoinsText;
  Ref<Label> collectedCoinsText;
  // Under LEVEL FAILED: how far the run got, as the in-game progress bar measured it.
  Ref<Label> levelProgressText;
  // Enter claims while there are coins to claim, then plays on; Esc goes home.
  Ref<Button> claimButton;
  Ref<Button> homeButton;

  void OnShow() override;
  void OnClose() override;

  // Moves the run's coins into the bank and hides the coins panel.
  void OnClickClaimButton();
  // Hides the double-coin button; it grants nothing.
  void OnClickDoubleCoinButton();
  // Each way out claims the run's coins first, if they are still unclaimed.
  // Plays the stored level: the next one after a completion, the same one after a failure.
  void OnClickPlayButton();
  void OnClickCharacterButton();
  void OnClickHomeButton();
  // True while the coins panel still offers the run's coins.
  [[nodiscard]] bool HasUnclaimedCoins() const;

 protected:
  void Update() override;

 private:
  Routine CRSpinSunburst();
  void ShowResult(bool completed) const;
  void NameButtons();
  void ClaimCoins();
  void LeaveFor(const char* scene);
};

}  // namespace skyhop
