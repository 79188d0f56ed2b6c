#include "views/ReviveViewController.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "views/ButtonClick.h"

namespace skyhop {

namespace {
float WaitTime(Engine& engine) {
  const IngameManager* run = IngameManager::Instance(engine);
  return run != nullptr ? run->ReviveWaitTime() : 0.0F;
}

}  // namespace

void ReviveViewController::OnShow() {
  isAnswered_ = false;
  if (CanvasGroup* group = viewGroup.Get()) {
    FadeInGroup(*group, kFadeSeconds, 0.0F);
  }
  (void)StartRoutine(CRDrainBar(kCountdownDelay));
  (void)StartRoutine(CRCountDown(kCountdownDelay));
  NameScreenButtons(reviveButton.Get(), closeButton.Get());
}

void ReviveViewController::OnClose() {
  if (CanvasGroup* group = viewGroup.Get()) {
    group->SetAlpha(0.0F);
  }
  if (Image* bar = reviveSlider.Get()) {
    bar->SetFillAmount(1.0F);
  }
  Owner().SetActive(false);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the view shows
void ReviveViewController::SetCountDownText(float seconds) {
  if (Label* label = countDownText.Get()) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(seconds));
    label->SetText(text.data());
  }
}

Routine ReviveViewController::CRDrainBar(float delay) {
  SetCountDownText(WaitTime(GetEngine()));
  co_await WaitSeconds(delay);
  const float waitTime = WaitTime(GetEngine());
  float elapsed = 0.0F;
  while (true) {
    if (elapsed >= waitTime) {
      if (!isAnswered_) {
        isAnswered_ = true;
        if (IngameManager* run = IngameManager::Instance(GetEngine())) {
          run->GameOver();
        }
      }
      co_return;
    }
    elapsed += GetEngine().Clock().DeltaTime();
    if (Image* bar = reviveSlider.Get()) {
      bar->SetFillAmount(1.0F - std::clamp(elapsed / waitTime, 0.0F, 1.0F));
    }
    co_await NextFrame();
  }
}

Routine ReviveViewController::CRCountDown(float delay) {
  float secondsLeft = WaitTime(GetEngine());
  SetCountDownText(secondsLeft);
  co_await WaitSeconds(delay);
  while (secondsLeft > 0.0F) {
    secondsLeft -= 1.0F;
    co_await WaitSeconds(1.0);
    SetCountDownText(secondsLeft);
  }
}

void ReviveViewController::OnClickReviveButton() {
  if (isAnswered_) {
    return;
  }
  isAnswered_ = true;
  PlayButtonClick(GetEngine());
  if (IngameManager* run = IngameManager::Instance(GetEngine())) {
    run->SetContinueGame();
  }
}

void ReviveViewController::OnClickCloseButton() {
  if (isAnswered_) {
    return;
  }
  isAnswered_ = true;
  PlayButtonClick(GetEngine());
  if (IngameManager* run = IngameManager::Instance(GetEngine())) {
    run->GameOver();
  }
}

}  // namespace skyhop
