#pragma once

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Image;
class Label;
class RectTransform;

// The heads-up display of a level run: the level pill sliding in from the top, and a draining
// bar for each power mode while it runs.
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

  // Shows the magnet bar with `currentActiveTime` of `maxActiveTime` left.
  void UpdateMagnetModeActiveTime(float maxActiveTime, float currentActiveTime);
  // Shows the shield bar with `currentActiveTime` of `maxActiveTime` left.
  void UpdateShieldModeActiveTime(float maxActiveTime, float currentActiveTime);
  // Hides the magnet bar and fills it again for the next mode.
  void DisableMagnetModePanel();
  // Hides the shield bar and fills it again for the next mode.
  void DisableShieldModePanel();
};

}  // namespace skyhop
