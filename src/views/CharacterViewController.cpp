#include "views/CharacterViewController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/CharacterInforController.h"
#include "services/ServicesManager.h"
#include "views/AnchoredY.h"
#include "views/CharacterManager.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr float kCharacterSceneDelay = 0.25F;
constexpr float kCharacterTopHiddenY = 150.0F;
constexpr float kCharacterBottomHiddenY = -500.0F;

// The refused unlock's shake: how far the button swings, for how long, and how many times.
constexpr float kShakeAmplitude = 28.0F;
constexpr float kShakeSeconds = 0.4F;
constexpr float kShakeSwings = 3.0F;

void PlaceAnchored(const Ref<RectTransform>& element, glm::vec2 position) {
  if (RectTransform* rect = element.Get()) {
    rect->SetAnchoredPosition(position);
  }
}

RectTransform* RectOf(const Ref<Button>& button) {
  return button ? button->Owner().GetComponent<RectTransform>() : nullptr;
}

// Sets a primary button's caption and centres icon and caption together on its face again, with
// the gap the layout gave them; a caption too long for the face is set smaller until it fits.
void SetCaption(Label& caption, Image* icon, const std::string& text, float size) {
  RectTransform* textRect = caption.Owner().GetComponent<RectTransform>();
  const GameObject* faceObject = caption.Owner().Parent();
  const RectTransform* face =
      faceObject != nullptr ? faceObject->GetComponent<RectTransform>() : nullptr;
  RectTransform* iconRect = icon != nullptr ? icon->Owner().GetComponent<RectTransform>() : nullptr;
  if (textRect == nullptr || face == nullptr || iconRect == nullptr ||
      (caption.Text() == text && caption.FontSize() <= size)) {
    return;
  }
  const float oldWidth = caption.PreferredSize().x;
  const float padding = textRect->SizeDelta().x - oldWidth;
  const float iconSize = iconRect->SizeDelta().x;
  const float gap = (textRect->AnchoredPosition().x - oldWidth * 0.5F) -
                    (iconRect->AnchoredPosition().x + iconSize * 0.5F);
  caption.SetText(text);
  caption.SetFontSize(size);
  float width = caption.PreferredSize().x;
  // The rounded ends are half the height each; the row may reach half-way into them.
  const float room = face->SizeDelta().x - face->SizeDelta().y * 0.5F - iconSize - gap;
  if (width > room && width > 0.0F) {
    caption.SetFontSize(size * room / width);
    width = caption.PreferredSize().x;
  }
  const float total = iconSize + gap + width;
  iconRect->SetAnchoredPosition({-total * 0.5F + iconSize * 0.5F, 0.0F});
  textRect->SetAnchoredPosition({-total * 0.5F + iconSize + gap + width * 0.5F, 0.0F});
  textRect->SetSizeDelta({width + padding, textRect->SizeDelta().y});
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
  SetAnchoredY(topPanelTrans, kCharacterTopHiddenY);
  SetAnchoredY(bottomPanelTrans, kCharacterBottomHiddenY);
  shakeOffset_ = 0.0F;
  Owner().SetActive(false);
}

void CharacterViewController::UpdateCharacterInfor(CharacterInforController& characterInfor) {
  currentCharacterInforController = characterInfor;
  if (Label* name = characterNameText.Get()) {
    name->SetText(characterInfor.characterName);
  }
  Button* select = selectButton.Get();
  Button* unlock = unlockButton.Get();
  const ServicesManager* services = ServicesManager::Instance(GetEngine());
  if (GetEngine().Store().GetInt(characterInfor.characterName, 0) == 1) {
    if (unlock != nullptr) {
      unlock->Owner().SetActive(false);
    }
    if (select != nullptr) {
      select->Owner().SetActive(true);
      // The character already chosen has nothing left to select.
      const bool chosen =
          services != nullptr && services->GetCharacterContainer().SelectedCharacterIndex() ==
                                     characterInfor.SequenceNumber();
      select->SetInteractable(!chosen);
      if (Label* caption = selectCaption.Get()) {
        SetCaption(*caption, selectIcon.Get(), chosen ? "SELECTED" : "SELECT", captionSize);
      }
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
    const int bank = services != nullptr ? services->GetCoinManager().TotalCoins() : 0;
    unlock->SetInteractable(bank >= characterInfor.characterPrice);
    ShowUnlockFor(characterInfor.characterPrice, bank);
  }
  NameButtons();
}

void CharacterViewController::ShowUnlockFor(int price, int bank) {
  const bool affordable = bank >= price;
  const UnlockLook& look = affordable ? affordableLook : shortLook;
  if (Image* face = unlockFace.Get()) {
    face->SetColor(look.face);
  }
  if (Image* lip = unlockLip.Get()) {
    lip->SetColor(look.lip);
  }
  if (Image* icon = unlockIcon.Get()) {
    icon->SetColor(look.ink);
  }
  if (Label* caption = unlockCaption.Get()) {
    caption->SetColor(look.ink);
    caption->SetShadow(look.captionShadow, caption->ShadowOffset());
    SetCaption(*caption, unlockIcon.Get(),
               affordable ? "UNLOCK" : "NEED " + std::to_string(price - bank) + " MORE",
               captionSize);
  }
}

void CharacterViewController::Arrange() {
  const Screen& screen = GetEngine().GetScreen();
  const Arrangement& at = screen.width > screen.height ? wideArrangement : tallArrangement;
  if (const Label* name = characterNameText.Get()) {
    if (auto* rect = name->Owner().GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(at.name);
    }
  }
  if (RectTransform* select = RectOf(selectButton)) {
    select->SetAnchoredPosition(at.button);
  }
  if (RectTransform* unlock = RectOf(unlockButton)) {
    unlock->SetAnchoredPosition(at.button + glm::vec2(shakeOffset_, 0.0F));
  }
  PlaceAnchored(priceTagTrans, at.priceTag);
}

void CharacterViewController::Update() {
  Arrange();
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
  if (CharacterManager* carousel = characterManager.Get()) {
    carousel->PlayUnlockCelebration();
  }
}

void CharacterViewController::OnRefusedUnlockTap() {
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Tick());
  }
  StopRoutine(shake_);
  shake_ = StartRoutine(CRShakeUnlockButton());
}

Routine CharacterViewController::CRShakeUnlockButton() {
  float elapsed = 0.0F;
  while (elapsed < kShakeSeconds) {
    elapsed += GetEngine().Clock().DeltaTime();
    const float done = std::min(elapsed / kShakeSeconds, 1.0F);
    shakeOffset_ = kShakeAmplitude * (1.0F - done) *
                   std::sin(done * kShakeSwings * 2.0F * std::numbers::pi_v<float>);
    Arrange();
    co_await NextFrame();
  }
  shakeOffset_ = 0.0F;
  Arrange();
}

void CharacterViewController::OnClickSelectButton() {
  PlayClick();
  if (CharacterInforController* current = currentCharacterInforController.Get()) {
    if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      services->GetCharacterContainer().SetSelectedCharacterIndex(current->SequenceNumber());
    }
    UpdateCharacterInfor(*current);
  }
  LoadScene("Home", kCharacterSceneDelay);
}

void CharacterViewController::OnClickCloseButton() {
  PlayClick();
  LoadScene("Home", kCharacterSceneDelay);
}

}  // namespace skyhop
