#include "views/DailyRewardPanel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/EasyType.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/DailyRewardStreak.h"
#include "services/ServicesManager.h"
#include "views/ButtonClick.h"

namespace skyhop {

namespace {
void SetActive(RectTransform* element, bool active) {
  if (element != nullptr) {
    element->Owner().SetActive(active);
  }
}

}  // namespace

void DailyRewardPanel::Open() {
  Owner().SetActive(true);
  ShowStanding();
  Update();
  (void)StartRoutine(CRPopIn());
}

void DailyRewardPanel::Close() {
  StopAllRoutines();
  Owner().SetActive(false);
}

bool DailyRewardPanel::IsOpen() const {
  return Owner().ActiveSelf();
}

Routine DailyRewardPanel::CRPopIn() {
  RectTransform* card = cardTrans.Get();
  if (card == nullptr) {
    co_return;
  }
  float t = 0.0F;
  while (t < kPopSeconds) {
    card->SetLocalScale(glm::vec3(glm::vec2(EasyType::EaseOutBack(t / kPopSeconds)), 1.0F));
    co_await NextFrame();
    t += GetEngine().Clock().DeltaTime();
  }
  card->SetLocalScale(glm::vec3(1.0F));
}

void DailyRewardPanel::Update() {
  if (Label* total = totalCoinsText.Get()) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      total->SetText(std::to_string(services->GetCoinManager().DisplayedTotalCoins()));
    }
  }
}

int DailyRewardPanel::CoinsOfDay(int dayIndex) const {
  const auto index = static_cast<std::size_t>(dayIndex);
  return index < listDailyRewardConfig.size() ? listDailyRewardConfig[index].CoinAmount() : 0;
}

void DailyRewardPanel::OnClickClaimButton() {
  PlayButtonClick(GetEngine());
  DailyRewardStreak streak(GetEngine().Store());
  if (const std::optional<int> claimed = streak.Claim(GetEngine().Calendar().Today())) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      services->GetCoinManager().IncreaseTotalCoins(CoinsOfDay(*claimed), kClaimDelay);
    }
    if (onClaimed) {
      onClaimed();
    }
  }
  ShowStanding();
}

void DailyRewardPanel::ShowStanding() {
  DailyRewardStreak streak(GetEngine().Store());
  const DailyRewardStreak::Standing standing = streak.StandingOn(GetEngine().Calendar().Today());
  for (std::size_t i = 0; i < dayTileImages.size(); ++i) {
    const auto day = static_cast<int>(i);
    // Before today's day of the streak everything is claimed; today's is claimed once made.
    const bool claimed =
        day < standing.dayIndex || (day == standing.dayIndex && !standing.claimable);
    const bool today = day == standing.dayIndex && standing.claimable;
    const DayLook& look = claimed ? claimedLook : today ? todayLook : laterLook;
    if (Image* tile = dayTileImages[i].Get()) {
      tile->SetColor(look.tile);
    }
    if (i < dayNameTexts.size()) {
      if (Label* name = dayNameTexts[i].Get()) {
        name->SetColor(look.ink);
      }
    }
    if (i < dayCoinsTexts.size()) {
      if (Label* coins = dayCoinsTexts[i].Get()) {
        coins->SetText(std::to_string(CoinsOfDay(day)));
        coins->SetColor(look.ink);
      }
    }
    if (i < dayCoinImages.size()) {
      if (Image* coin = dayCoinImages[i].Get()) {
        coin->Owner().SetActive(!claimed);
      }
    }
    if (i < dayCheckImages.size()) {
      if (Image* check = dayCheckImages[i].Get()) {
        check->Owner().SetActive(claimed);
      }
    }
  }
  if (Label* today = todayCoinsText.Get()) {
    today->SetText("+" + std::to_string(CoinsOfDay(standing.dayIndex)));
  }
  Button* claim = claimButton.Get();
  if (claim != nullptr) {
    claim->Owner().SetActive(standing.claimable);
  }
  SetActive(comeBackTrans.Get(), !standing.claimable);
  // Confirm claims while there is a claim to make, and closes after.
  Button* close = closeButton.Get();
  GetEngine().Ui().SetScreenButtons(standing.claimable ? claim : close, close);
}

}  // namespace skyhop
