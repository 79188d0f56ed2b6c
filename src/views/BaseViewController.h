#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class Button;
class CanvasGroup;
class RectTransform;

// The root component of every screen: the show and close steps the view manager calls, and the
// eased tweens the screens animate their panels with. Every tween runs on the view's own object,
// so closing the view (which deactivates it) stops them all.
class BaseViewController : public Component {
 public:
  ViewType viewType = ViewType::HOME_VIEW;

  [[nodiscard]] ViewType GetViewType() const { return viewType; }

  // Right after the view's object has been activated.
  virtual void OnShow() {}
  // When another view is about to be shown, and once when the view is created.
  virtual void OnClose() {}

  // Slides a panel's anchored position from startPos to endPos, unless it already sits on
  // endPos (to the nearest unit), in which case it is left exactly where it is.
  void MovePanel(RectTransform& rect, glm::vec2 startPos, glm::vec2 endPos, float movingTime);
  // Scales a panel from startScale to endScale; the depth of the scale is written as 0.
  void ScalePanel(RectTransform& rect, glm::vec2 startScale, glm::vec2 endScale, float scalingTime);
  // Fades a group in from transparent after a wait of `delay` (never in the starting frame).
  void FadeInGroup(CanvasGroup& group, float fadingTime, float delay);
  // Fades a group out from opaque, at once.
  void FadeOutGroup(CanvasGroup& group, float fadingTime);
  // After `delay`, leaves the current scene for `sceneName` through the loading scene.
  void LoadScene(std::string sceneName, float delay);
  // Tells the UI which of this screen's buttons Enter (and gamepad A) and Esc (and B) press;
  // null for none.
  void NameScreenButtons(Button* main, Button* back);

  // The eased share of a tween after `elapsed` of `duration` seconds. The elapsed time is not
  // clamped: past the duration the curve dips again, and from twice the duration it reads 0.
  [[nodiscard]] static float TweenFactor(float elapsed, float duration);

 protected:
  BaseViewController() = default;
  BaseViewController(const BaseViewController&) = default;

 private:
  Routine CRMoveRect(Ref<RectTransform> rect, glm::vec2 startPos, glm::vec2 endPos,
                     float movingTime);
  Routine CRScaleRect(Ref<RectTransform> rect, glm::vec2 startScale, glm::vec2 endScale,
                      float scalingTime);
  Routine CRFadeInGroup(Ref<CanvasGroup> group, float fadingTime, float delay);
  Routine CRFadeOutGroup(Ref<CanvasGroup> group, float fadingTime);
  // The loop under the four tweens: after `delay` (when there is one), `begin` readies the
  // target and says whether to tween at all; then each frame `apply` writes the eased share.
  template <class Target, class Begin, class Apply>
  Routine CRTween(std::optional<float> delay, Ref<Target> target, float duration, Begin begin,
                  Apply apply);
  Routine CRLoadScene(std::string sceneName, float delay);
  [[nodiscard]] float FrameDelta() const;
};

}  // namespace skyhop
