#pragma once

#include <glm/vec2.hpp>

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
  // The unlock button's face and lip, its caption and icon, and the tag with the price.
  Ref<Image> unlockFace;
  Ref<Image> unlockLip;
  Ref<Label> unlockCaption;
  Ref<Image> unlockIcon;
  Ref<RectTransform> priceTagTrans;
  // How the unlock button looks while the bank can pay, and while it is short: readable either
  // way, the caption then saying how many coins are missing.
  struct UnlockLook {
    Color face;
    Color lip;
    Color ink;
    Color captionShadow;
  };
  UnlockLook affordableLook;
  UnlockLook shortLook;
  // The select button's caption and icon: "SELECT", or "SELECTED" on the character already
  // chosen, where the button takes no taps.
  Ref<Label> selectCaption;
  Ref<Image> selectIcon;
  // Where the name, the two buttons and the price tag (from its button) stand: stacked on tall
  // screens, in one row on wide ones, so the name stays clear of the stage.
  struct Arrangement {
    glm::vec2 name{0.0F};
    glm::vec2 button{0.0F};
    glm::vec2 priceTag{0.0F};
  };
  Arrangement tallArrangement;
  Arrangement wideArrangement;
  // The buttons' caption size; a caption too long for its button is set smaller.
  float captionSize = 60.0F;
  Ref<CharacterManager> characterManager;
  Ref<CharacterInforController> currentCharacterInforController;

  void OnShow() override;
  void OnClose() override;
  void UpdateCharacterInfor(CharacterInforController& characterInfor);

  void OnClickUnlockButton();
  // A tap on unlock while the bank is short: the button shakes its head, softly, and buys
  // nothing.
  void OnRefusedUnlockTap();
  void OnClickSelectButton();
  void OnClickCloseButton();

 protected:
  void Update() override;

 private:
  void PlayClick();
  // Enter presses whichever of select and unlock is shown; Esc closes.
  void NameButtons();
  // The unlock button's look and caption for a character priced `price` with `bank` coins.
  void ShowUnlockFor(int price, int bank);
  // The arrangement for the screen's shape, with the unlock button's shake added.
  void Arrange();
  Routine CRShakeUnlockButton();

  RoutineHandle shake_;
  float shakeOffset_ = 0.0F;
};

}  // namespace skyhop
