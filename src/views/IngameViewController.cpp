#include "views/IngameViewController.h"

#include <algorithm>
#include <string>

#include "common/EasyType.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {

namespace {
void ShowModeBar(const Ref<RectTransform>& panel, const Ref<Image>& bar, float fractionLeft) {
  if (RectTransform* rect = panel.Get(); rect != nullptr && !rect->Owner().ActiveInScene()) {
    rect->Owner().SetActive(true);
  }
  if (Image* image = bar.Get()) {
    image->SetFillAmount(fractionLeft);
  }
}

void HideModeBar(const Ref<RectTransform>& panel, const Ref<Image>& bar) {
  if (RectTransform* rect = panel.Get()) {
    rect->Owner().SetActive(false);
  }
  if (Image* image = bar.Get()) {
    image->SetFillAmount(1.0F);
  }
}
// A bar follows its mode: shown with what is left while the mode runs, hidden once it is over.
void FollowMode(bool running, float fractionLeft, const Ref<RectTransform>& panel,
                const Ref<Image>& bar) {
  if (running) {
    ShowModeBar(panel, bar, fractionLeft);
  } else {
    HideModeBar(panel, bar);
  }
}

int CollectedCoins(Engine& engine) {
  const ServicesManager* services = ServicesManager::Instance(engine);
  return services != nullptr ? services->GetCoinManager().CollectedCoins() : 0;
}

// From `from` to 1 with a slight overshoot, over `duration`; 1 once it is over.
float PopScale(float from, float elapsed, float duration) {
  if (elapsed >= duration) {
    return 1.0F;
  }
  return from + (1.0F - from) * EasyType::EaseOutBack(elapsed / duration);
}

// Written only on a change, so a settled element leaves the layout alone.
void SetScale(RectTransform& rect, float scale) {
  if (rect.GetTransform().LocalScale() != glm::vec3(scale, scale, 1.0F)) {
    rect.SetLocalScale({scale, scale, 1.0F});
  }
}
}  // namespace

void IngameViewController::OnShow() {
  if (RectTransform* panel = lelfPanelTrans.Get()) {
    const glm::vec2 from = panel->AnchoredPosition();
    MovePanel(*panel, from, {from.x, kLevelPanelShownY}, kLevelPanelSlideSeconds);
  }
  const IngameManager* run = IngameManager::Instance(GetEngine());
  if (Label* label = levelText.Get(); label != nullptr && run != nullptr) {
    label->SetText("Level: " + std::to_string(run->CurrentLevel()));
  }
  // A revived run keeps the power modes it had and what it reached; a fresh run starts anew.
  if (run == nullptr || !run->IsRevived()) {
    HideModeBar(magnetModePanelTrans, magnetModeSlider);
    HideModeBar(shieldModePanelTrans, shieldModeSlider);
    const PlayerController* player = PlayerController::Instance(GetEngine());
    progress_.Begin(player != nullptr ? player->GetTransform().Position().z : 0.0F);
    goShown_ = 0;
    goElapsed_ = kGoSeconds;
    if (Label* go = goText.Get()) {
      go->Owner().SetActive(false);
    }
  }
  shownCoins_ = CollectedCoins(GetEngine());
  popElapsed_ = kCoinPopSeconds;
  FollowCoins();
  FollowProgress();
}

void IngameViewController::OnClose() {
  if (RectTransform* panel = lelfPanelTrans.Get()) {
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, kLevelPanelHiddenY});
  }
  if (RectTransform* magnet = magnetModePanelTrans.Get()) {
    magnet->Owner().SetActive(false);
  }
  if (RectTransform* shield = shieldModePanelTrans.Get()) {
    shield->Owner().SetActive(false);
  }
  if (Label* go = goText.Get()) {
    go->Owner().SetActive(false);
  }
  Owner().SetActive(false);
}

void IngameViewController::LateUpdate() {
  FollowCoins();
  FollowProgress();
  FollowGo();
  // Without a player (a scene between runs) the bars stay as they were last left.
  const PlayerController* player = PlayerController::Instance(GetEngine());
  if (player == nullptr) {
    return;
  }
  FollowMode(player->IsActiveMagnetMode(), player->MagnetModeRemainingFraction(),
             magnetModePanelTrans, magnetModeSlider);
  FollowMode(player->IsActiveShieldMode(), player->ShieldModeRemainingFraction(),
             shieldModePanelTrans, shieldModeSlider);
}

void IngameViewController::FollowCoins() {
  const int coins = CollectedCoins(GetEngine());
  if (coins != shownCoins_) {
    // Only a rise pops: a new run setting the count back to 0 is no event.
    if (coins > shownCoins_) {
      popElapsed_ = 0.0F;
    }
    shownCoins_ = coins;
  } else if (popElapsed_ < kCoinPopSeconds) {
    popElapsed_ += GetEngine().Clock().DeltaTime();
  }
  if (Label* label = collectedCoinsText.Get()) {
    label->SetText(std::to_string(coins));
  }
  if (RectTransform* chip = collectedCoinsTrans.Get()) {
    SetScale(*chip, PopScale(kCoinPopScale, popElapsed_, kCoinPopSeconds));
  }
}

void IngameViewController::FollowProgress() {
  Engine& engine = GetEngine();
  const IngameManager* run = IngameManager::Instance(engine);
  const PoolManager* pools = PoolManager::Instance(engine);
  const PlayerController* player = PlayerController::Instance(engine);
  // Only a living player moves the bar on: a fall's drop or a carried player's flight is no
  // progress of the run's own.
  if (run != nullptr && pools != nullptr && player != nullptr &&
      (player->IsLiving() || run->IsLevelComplete())) {
    (void)progress_.Follow(*run, *pools, player->GetTransform().Position().z);
  }
  if (Image* bar = levelProgressSlider.Get()) {
    bar->SetFillAmount(progress_.Reached());
  }
}

void IngameViewController::FollowGo() {
  Label* go = goText.Get();
  const IngameManager* run = IngameManager::Instance(GetEngine());
  if (go == nullptr) {
    return;
  }
  // Control starts once the platforms have risen; a revive's return is no new start.
  if (goShown_ == 0 && run != nullptr && !run->IsRevived() &&
      run->GetIngameState() == IngameState::Ingame_Playing) {
    ++goShown_;
    goElapsed_ = 0.0F;
    go->Owner().SetActive(true);
  } else if (goElapsed_ < kGoSeconds) {
    goElapsed_ += GetEngine().Clock().DeltaTime();
  }
  if (goElapsed_ >= kGoSeconds) {
    go->Owner().SetActive(false);
    return;
  }
  if (RectTransform* rect = go->Owner().GetComponent<RectTransform>()) {
    SetScale(*rect, PopScale(0.0F, goElapsed_, kGoPopSeconds));
  }
  // Fades out over its last quarter.
  const float fadeFrom = kGoSeconds * 0.75F;
  const float alpha =
      goElapsed_ < fadeFrom ? 1.0F : 1.0F - (goElapsed_ - fadeFrom) / (kGoSeconds - fadeFrom);
  if (CanvasGroup* group = go->Owner().GetComponent<CanvasGroup>()) {
    group->SetAlpha(std::clamp(alpha, 0.0F, 1.0F));
  }
}

}  // namespace skyhop
