#include "views/CharacterViewController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/CharacterInforController.h"
#include "services/ServicesManager.h"
#include "views/CharacterManager.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr float kSceneDelay = 0.25F;
constexpr float kTopHiddenY = 150.0F;
constexpr float kBottomHiddenY = -500.0F;

void SetY(const Ref<RectTransform>& element, float y) {
  if (RectTransform* rect = element.Get()) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}
}  // namespace

void CharacterViewController::OnShow() {
  if (CanvasGroup* group = viewGroup.Get()) {
    FadeInGroup(*group, 0.75F, 0.0F);
  }
  for (const Ref<RectTransform>& panel : {topPanelTrans, bottomPanelTrans}) {
    if (RectTransform* rect = panel.Get()) {
      const glm::vec2 at = rect->AnchoredPosition();
      MovePanel(*rect, at, {at.x, 0.0F}, 0.5F);
    }
  }
  if (!characterManager) {
    characterManager = GetEngine().FindComponent<CharacterManager>();
  }
  NameButtons();
  Update();
}

void CharacterViewController::NameButtons() {
  Button* select = selectButton.Get();
  Button* main = select != nullptr && select->Owner().ActiveSelf() ? select : unlockButton.Get();
  NameScreenButtons(main, closeButton.Get());
}

void CharacterViewController::OnClose() {
  if (CanvasGroup* group = viewGroup.Get()) {
    group->SetAlpha(0.0F);
  }
  SetY(topPanelTrans, kTopHiddenY);
  SetY(bottomPanelTrans, kBottomHiddenY);
  Owner().SetActive(false);
}

void CharacterViewController::UpdateCharacterInfor(CharacterInforController& characterInfor) {
  currentCharacterInforController = characterInfor;
  if (Label* name = characterNameText.Get()) {
    name->SetText(characterInfor.characterName);
  }
  Button* select = selectButton.Get();
  Button* unlock = unlockButton.Get();
  if (GetEngine().Store().GetInt(characterInfor.characterName, 0) == 1) {
    if (unlock != nullptr) {
      unlock->Owner().SetActive(false);
    }
    if (select != nullptr) {
      select->Owner().SetActive(true);
    }
    NameButtons();
    return;
  }
  if (select != nullptr) {
    select->Owner().SetActive(false);
  }
  if (Label* price = charPriceText.Get()) {
    price->SetText(std::to_string(characterInfor.characterPrice));
  }
  if (unlock != nullptr) {
    unlock->Owner().SetActive(true);
    const ServicesManager* services = ServicesManager::Instance(GetEngine());
    const int bank = services != nullptr ? services->GetCoinManager().TotalCoins() : 0;
    const bool affordable = bank >= characterInfor.characterPrice;
    unlock->SetInteractable(affordable);
    if (Image* face = unlockFace.Get()) {
      face->SetColor(affordable ? unlockFaceColor : disabledColor);
    }
    if (Image* lip = unlockLip.Get()) {
      lip->SetColor(affordable ? unlockLipColor : disabledColor);
    }
  }
  NameButtons();
}

void CharacterViewController::Update() {
  if (Label* coins = totalCoinsText.Get()) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      coins->SetText(std::to_string(services->GetCoinManager().DisplayedTotalCoins()));
    }
  }
}

void CharacterViewController::PlayClick() {
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Button());
  }
}

void CharacterViewController::OnClickUnlockButton() {
  CharacterInforController* current = currentCharacterInforController.Get();
  if (current == nullptr) {
    return;
  }
  current->Unlock();
  UpdateCharacterInfor(*current);
}

void CharacterViewController::OnClickSelectButton() {
  PlayClick();
  if (const CharacterInforController* current = currentCharacterInforController.Get()) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      services->GetCharacterContainer().SetSelectedCharacterIndex(current->SequenceNumber());
    }
  }
  LoadScene("Home", kSceneDelay);
}

void CharacterViewController::OnClickCloseButton() {
  PlayClick();
  LoadScene("Home", kSceneDelay);
}

}  // namespace skyhop
