#include "views/HomeViewController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/LevelRecords.h"
#include "services/DailyRewardStreak.h"
#include "services/QuickSwipeSetting.h"
#include "services/ServicesManager.h"
#include "services/StoredLevel.h"
#include "views/AnchoredY.h"
#include "views/DailyRewardPanel.h"

namespace skyhop {

namespace {
constexpr float kHomeSceneDelay = 0.25F;
constexpr float kShownY = 0.0F;
constexpr float kHomeTopHiddenY = 200.0F;
constexpr float kHomeBottomHiddenY = -500.0F;
constexpr float kNoteSeconds = 2.5F;

void SetActive(const Ref<RectTransform>& element, bool active) {
  if (RectTransform* rect = element.Get()) {
    rect->Owner().SetActive(active);
  }
}

void SetX(const Ref<RectTransform>& element, float x) {
  if (RectTransform* rect = element.Get()) {
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
  }
}

}  // namespace

void HomeViewController::OnShow() {
  if (RectTransform* top = topPanelTrans.Get()) {
    const glm::vec2 at = top->AnchoredPosition();
    MovePanel(*top, at, {at.x, kShownY}, 0.5F);
  }
  if (RectTransform* bottom = bottomPanelTrans.Get()) {
    const glm::vec2 at = bottom->AnchoredPosition();
    MovePanel(*bottom, at, {at.x, kShownY}, 0.75F);
  }
  if (RectTransform* title = gameNameTrans.Get()) {
    ScalePanel(*title, {0.0F, 0.0F}, {1.0F, 1.0F}, 1.0F);
  }
  if (RectTransform* play = playButtonTrans.Get()) {
    ScalePanel(*play, {0.0F, 0.0F}, {1.0F, 1.0F}, 0.5F);
  }
  settingButtonTurn = 1;
  if (Label* level = currentLevelText.Get()) {
    level->SetText("LEVEL: " + std::to_string(StoredLevel::Read(GetEngine().Store())));
  }
  ShowSoundButtons();
  ShowMusicButtons();
  ShowQuickSwipeButtons();
  SetActive(noAdsNoteTrans, false);
  SetActive(recordsPanelTrans, false);
  if (DailyRewardPanel* reward = dailyRewardPanel.Get()) {
    reward->Close();
  }
  ShowRewardBadge();
  NameButtons();
  Update();
}

void HomeViewController::ShowRewardBadge() {
  if (rewardBadgeTrans) {
    DailyRewardStreak streak(GetEngine().Store());
    SetActive(rewardBadgeTrans, streak.StandingOn(GetEngine().Calendar().Today()).claimable);
  }
}

void HomeViewController::NameButtons() {
  if (const RectTransform* records = recordsPanelTrans.Get();
      records != nullptr && records->Owner().ActiveSelf()) {
    // Nothing under the records takes a press: Enter closes them as Esc does.
    NameScreenButtons(closeRecordsButton.Get(), closeRecordsButton.Get());
    return;
  }
  Button* play = nullptr;
  if (const RectTransform* rect = playButtonTrans.Get()) {
    play = rect->Owner().GetComponent<Button>();
  }
  NameScreenButtons(play, settingButtonTurn == -1 ? settingButton.Get() : nullptr);
}

void HomeViewController::OnClose() {
  SetAnchoredY(topPanelTrans, kHomeTopHiddenY);
  SetAnchoredY(bottomPanelTrans, kHomeBottomHiddenY);
  for (const Ref<RectTransform>& popped : {gameNameTrans, playButtonTrans}) {
    if (RectTransform* rect = popped.Get()) {
      rect->SetLocalScale(glm::vec3(0.0F));
    }
  }
  SetX(soundButtonsTrans, kFoldedInX);
  SetX(musicButtonsTrans, kFoldedInX);
  SetX(quickSwipeButtonsTrans, kFoldedInX);
  FadeFoldPanels();
  Owner().SetActive(false);
}

void HomeViewController::Update() {
  FadeFoldPanels();
  if (Label* coins = totalCoinsText.Get()) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      coins->SetText(std::to_string(services->GetCoinManager().DisplayedTotalCoins()));
    }
  }
}

void HomeViewController::PlayClick() {
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Button());
  }
}

void HomeViewController::ShowSoundButtons() {
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  const bool off = services != nullptr && services->GetSoundManager().IsSoundOff();
  SetActive(soundOnButtonTrans, !off);
  SetActive(soundOffButtonTrans, off);
}

void HomeViewController::ShowMusicButtons() {
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  const bool off = services != nullptr && services->GetSoundManager().IsMusicOff();
  SetActive(musicOffButtonTrans, off);
  SetActive(musicOnButtonTrans, !off);
}

void HomeViewController::ShowQuickSwipeButtons() {
  const bool on = QuickSwipeSetting::IsOn(GetEngine().Store());
  SetActive(quickSwipeOnButtonTrans, on);
  SetActive(quickSwipeOffButtonTrans, !on);
}

void HomeViewController::FadeFoldPanels() {
  for (const Ref<RectTransform>& panel :
       {soundButtonsTrans, musicButtonsTrans, quickSwipeButtonsTrans}) {
    RectTransform* rect = panel.Get();
    CanvasGroup* group = rect != nullptr ? rect->Owner().GetComponent<CanvasGroup>() : nullptr;
    if (group != nullptr) {
      const float out = std::clamp(
          (rect->AnchoredPosition().x - kFoldedInX) / (kFoldedOutX - kFoldedInX), 0.0F, 1.0F);
      group->SetAlpha(out);
      group->SetBlocksTaps(out > 0.0F);
    }
  }
}

void HomeViewController::OnClickPlayButton() {
  PlayClick();
  LoadScene("Ingame", kHomeSceneDelay);
}

void HomeViewController::OnClickCharacterButton() {
  PlayClick();
  LoadScene("Character", kHomeSceneDelay);
}

void HomeViewController::OnClickSettingButton() {
  PlayClick();
  settingButtonTurn = -settingButtonTurn;
  (void)StartRoutine(CROnClickSettingButton());
  NameButtons();
}

Routine HomeViewController::CROnClickSettingButton() {
  const float x = settingButtonTurn == -1 ? kFoldedOutX : kFoldedInX;
  if (RectTransform* sound = soundButtonsTrans.Get()) {
    const glm::vec2 at = sound->AnchoredPosition();
    MovePanel(*sound, at, {x, at.y}, kFoldSeconds);
  }
  co_await WaitSeconds(kMusicFoldDelay);
  if (RectTransform* music = musicButtonsTrans.Get()) {
    const glm::vec2 at = music->AnchoredPosition();
    MovePanel(*music, at, {x, at.y}, kFoldSeconds);
  }
  co_await WaitSeconds(kMusicFoldDelay);
  if (RectTransform* quick = quickSwipeButtonsTrans.Get()) {
    const glm::vec2 at = quick->AnchoredPosition();
    MovePanel(*quick, at, {x, at.y}, kFoldSeconds);
  }
}

void HomeViewController::OnClickSoundButton() {
  PlayClick();
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    services->GetSoundManager().ToggleSound();
  }
  ShowSoundButtons();
}

void HomeViewController::OnClickMusicButton() {
  PlayClick();
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    services->GetSoundManager().ToggleMusic();
  }
  ShowMusicButtons();
}

void HomeViewController::OnClickQuickSwipeButton() {
  PlayClick();
  QuickSwipeSetting::Toggle(GetEngine().Store());
  ShowQuickSwipeButtons();
}

// As with the records, the reward opens on a panel over the menu rather than closing it for a
// screen that does not exist.
void HomeViewController::OnClickRewardButton() {
  PlayClick();
  if (DailyRewardPanel* reward = dailyRewardPanel.Get()) {
    reward->Open();
  }
}

void HomeViewController::OnClickCloseRewardButton() {
  PlayClick();
  if (DailyRewardPanel* reward = dailyRewardPanel.Get()) {
    reward->Close();
  }
  NameButtons();
}

// Closing the home screen here would leave the player on a screen without a button: the
// records open on a panel of their own over it instead, with a close back to the menu.
void HomeViewController::OnClickLeaderboardButton() {
  PlayClick();
  const std::vector<LeaderboardData> records = LevelRecords::Read(GetEngine());
  for (std::size_t i = 0; i < recordRows.size(); ++i) {
    if (Label* row = recordRows[i].Get()) {
      row->SetText(i < records.size() ? std::to_string(i + 1) + ".  " + records[i].Username() +
                                            "   LEVEL " + std::to_string(records[i].Level())
                   : i == 0 ? "Complete a level to set a record"
                            : "");
    }
  }
  SetActive(recordsPanelTrans, true);
  NameButtons();
}

void HomeViewController::OnClickCloseRecordsButton() {
  PlayClick();
  SetActive(recordsPanelTrans, false);
  NameButtons();
}

void HomeViewController::OnClickRemoveAdsButton() {
  PlayClick();
  // There are no ads to remove; a short note says so and goes away by itself.
  SetActive(noAdsNoteTrans, true);
  const Ref<RectTransform> note = noAdsNoteTrans;
  Invoke([note] { SetActive(note, false); }, kNoteSeconds);
}

}  // namespace skyhop
