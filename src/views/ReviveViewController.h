#pragma once

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Button;
class CanvasGroup;
class Image;
class Label;

// The revive offer after the first death of a run: it fades in over the dimmed game, counts
// the run manager's wait time down in whole seconds while a ring drains, and ends the run when
// the time is up or the player closes it. The offer is answered once: after the first accept,
// close or timeout, its buttons and countdown do nothing more until it is shown again.
class ReviveViewController final : public Cloneable<ReviveViewController, BaseViewController> {
 public:
  static constexpr float kFadeSeconds = 1.0F;
  // The countdown starts once the view has mostly faded in.
  static constexpr float kCountdownDelay = 0.75F;

  Ref<CanvasGroup> viewGroup;
  Ref<Image> reviveSlider;
  Ref<Label> countDownText;
  // Enter accepts through the one, Esc declines through the other.
  Ref<Button> reviveButton;
  Ref<Button> closeButton;

  void OnShow() override;
  void OnClose() override;

  // Accepts the offer: the run goes on from where the player died.
  void OnClickReviveButton();
  // Declines the offer: the run ends.
  void OnClickCloseButton();

  // Whether the offer has been accepted, declined or has run out since the view was shown.
  [[nodiscard]] bool IsAnswered() const { return isAnswered_; }

 private:
  Routine CRDrainBar(float delay);
  Routine CRCountDown(float delay);
  void SetCountDownText(float seconds);

  bool isAnswered_ = false;
};

}  // namespace skyhop
