#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Button;
class DailyRewardPanel;
class GameObject;
class Label;
class RectTransform;

// The home screen (the main menu): the title and the play button pop in, the stored level and
// the bank, the character screen, and a fold-out with the sound, music and quick-swipe switches.
class HomeViewController final : public Cloneable<HomeViewController, BaseViewController> {
 public:
  static constexpr float kFoldedInX = -200.0F;
  static constexpr float kFoldedOutX = 0.0F;
  static constexpr float kFoldSeconds = 0.5F;
  static constexpr float kMusicFoldDelay = 0.08F;

  Ref<RectTransform> topPanelTrans;
  Ref<RectTransform> bottomPanelTrans;
  Ref<RectTransform> gameNameTrans;
  Ref<RectTransform> playButtonTrans;
  Ref<RectTransform> shareButtonTrans;
  Ref<RectTransform> soundButtonsTrans;
  Ref<RectTransform> musicButtonsTrans;
  Ref<RectTransform> leaderboardButtonTrans;
  Ref<RectTransform> rateAppButtonTrans;
  Ref<RectTransform> removeAdsButtonTrans;
  Ref<RectTransform> soundOnButtonTrans;
  Ref<RectTransform> soundOffButtonTrans;
  Ref<RectTransform> musicOnButtonTrans;
  Ref<RectTransform> musicOffButtonTrans;
  // The third switch of the fold-out: whether a swipe hops before the finger lets go.
  Ref<RectTransform> quickSwipeButtonsTrans;
  Ref<RectTransform> quickSwipeOnButtonTrans;
  Ref<RectTransform> quickSwipeOffButtonTrans;
  Ref<RectTransform> warningSignTrans;
  Ref<Label> currentLevelText;
  Ref<Label> totalCoinsText;
  // The remove-ads note: the game shows no ads, and says so when asked.
  Ref<RectTransform> noAdsNoteTrans;
  // The records panel: the leaderboard button's answer, a modal with a row per character and a
  // close.
  Ref<RectTransform> recordsPanelTrans;
  std::vector<Ref<Label>> recordRows;
  // The reward button's answer: the daily reward on a panel of its own over the menu.
  Ref<DailyRewardPanel> dailyRewardPanel;
  // The dot on the reward button while today's reward waits to be claimed.
  Ref<RectTransform> rewardBadgeTrans;
  // What Esc closes: the fold-out through its own button, the records panel through its close.
  Ref<Button> settingButton;
  Ref<Button> closeRecordsButton;
  int settingButtonTurn = 1;

  void OnShow() override;
  void OnClose() override;

  void OnClickPlayButton();
  void OnClickRewardButton();
  void OnClickCharacterButton();
  void OnClickSettingButton();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickQuickSwipeButton();
  void OnClickLeaderboardButton();
  void OnClickRemoveAdsButton();
  void OnClickCloseRecordsButton();
  void OnClickCloseRewardButton();
  Routine CROnClickSettingButton();
  // Shows the reward button's dot while today's reward is still to be claimed.
  void ShowRewardBadge();

 protected:
  void Update() override;

 private:
  void PlayClick();
  // Play answers Enter; Esc closes whatever lies open over the menu.
  void NameButtons();
  void ShowSoundButtons();
  void ShowMusicButtons();
  void ShowQuickSwipeButtons();
  // A switch shows only as far as it has slid out: folded in beside a button that stands away
  // from the screen's edge, it would otherwise sit in plain view.
  void FadeFoldPanels();
};

}  // namespace skyhop
