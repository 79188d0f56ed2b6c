#pragma once

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Image;
class Label;
class RectTransform;

// The heads-up display of a level run: the level pill sliding in from the top, and a draining
// bar for each power mode while it runs. The bars read the player's modes each frame, after the
// countdowns have stepped, so the player knows nothing of the screen.
class IngameViewController final : public Cloneable<IngameViewController, BaseViewController> {
 public:
  // Anchored y of the level pill while shown, and while the view is closed.
  static constexpr float kLevelPanelShownY = -10.0F;
  static constexpr float kLevelPanelHiddenY = 150.0F;
  static constexpr float kLevelPanelSlideSeconds = 0.5F;

  Ref<RectTransform> lelfPanelTrans;
  Ref<RectTransform> magnetModePanelTrans;
  Ref<RectTransform> shieldModePanelTrans;
  Ref<Image> magnetModeSlider;
  Ref<Image> shieldModeSlider;
  Ref<Label> levelText;

  void OnShow() override;
  void OnClose() override;

 protected:
  // Brings each mode's bar in line with the player's mode: shown with what is left while the
  // mode runs, hidden and full again once it is over.
  void LateUpdate() override;
};

}  // namespace skyhop
