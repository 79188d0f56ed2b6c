#include "views/IngameViewController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"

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
  // A revived run keeps the power modes it had; a fresh run starts without any.
  if (run == nullptr || !run->IsRevived()) {
    HideModeBar(magnetModePanelTrans, magnetModeSlider);
    HideModeBar(shieldModePanelTrans, shieldModeSlider);
  }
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
  Owner().SetActive(false);
}

void IngameViewController::LateUpdate() {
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

}  // namespace skyhop
