#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Button;
class CanvasGroup;
class CharacterInforController;
class CharacterManager;
class Image;
class Label;
class RectTransform;

// The character screen over the carousel: for the centred character either select (unlocked)
// or unlock with its price (locked; enabled only when the bank could pay at the moment the
// character became current), the bank, and close.
class CharacterViewController final
    : public Cloneable<CharacterViewController, BaseViewController> {
 public:
  Ref<CanvasGroup> viewGroup;
  Ref<RectTransform> topPanelTrans;
  Ref<RectTransform> bottomPanelTrans;
  Ref<Button> selectButton;
  Ref<Button> unlockButton;
  // Esc leaves through it.
  Ref<Button> closeButton;
  Ref<Label> totalCoinsText;
  Ref<Label> charPriceText;
  // The centred character's name; the screen's own addition so the player knows who it is.
  Ref<Label> characterNameText;
  // The unlock button's face and lip, gold while it takes taps and grey while it refuses them.
  Ref<Image> unlockFace;
  Ref<Image> unlockLip;
  Color unlockFaceColor;
  Color unlockLipColor;
  Color disabledColor;
  Ref<CharacterManager> characterManager;
  Ref<CharacterInforController> currentCharacterInforController;

  void OnShow() override;
  void OnClose() override;
  void UpdateCharacterInfor(CharacterInforController& characterInfor);

  void OnClickUnlockButton();
  void OnClickSelectButton();
  void OnClickCloseButton();

 protected:
  void Update() override;

 private:
  void PlayClick();
  // Enter presses whichever of select and unlock is shown; Esc closes.
  void NameButtons();
};

}  // namespace skyhop
