#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace skyhop {

// A tappable control: a press on it selects and presses it, and releasing the pointer over it
// again clicks it (the handler runs once). While held it is tinted and shrinks a little, and
// eases back when let go. A button that refuses taps does nothing and is drawn greyed.
// Handlers that capture Ref<> values are re-pointed when the button's tree is cloned, like any
// other reference inside the tree.
class Button final : public Cloneable<Button> {
 public:
  // Replaces the click handler.
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  [[nodiscard]] bool HasOnClick() const { return static_cast<bool>(onClick_); }

  // Runs when a tap completes on the button while its own flag refuses taps (a shop's "not
  // yet"). With it set, such a button takes the press, so nothing under it sees a tap.
  void SetOnRefusedTap(std::function<void()> handler) { onRefusedTap_ = std::move(handler); }
  // Refusing on its own flag only, under groups that take taps, with a refused-tap handler.
  [[nodiscard]] bool AnswersRefusedTaps() const;
  // Whether refusing taps draws it greyed (the default) or leaves its look to its screen.
  [[nodiscard]] bool GreyedWhenRefusing() const { return greyedWhenRefusing_; }
  void SetGreyedWhenRefusing(bool greyed) { greyedWhenRefusing_ = greyed; }

  // The button's own flag; see IsInteractableInScene for the one that counts.
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // True when the button and every transparency group above it take taps.
  [[nodiscard]] bool IsInteractableInScene() const;

  // Multiplies the colours of the button and its children while held.
  [[nodiscard]] Color PressedTint() const { return pressedTint_; }
  void SetPressedTint(Color tint) { pressedTint_ = tint; }
  // Scale reached while held (about the rectangle's centre) and the seconds to get there.
  [[nodiscard]] float PressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }
  [[nodiscard]] float PressSeconds() const { return pressSeconds_; }
  void SetPressSeconds(float seconds) { pressSeconds_ = seconds; }

  // The corner radius of the button's shape in layout units (0: square corners; half its height
  // for a pill or a circle), which the focus ring follows.
  [[nodiscard]] float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }

  // Runs the handler as a completed tap would, when the button takes taps now (the
  // refused-tap handler when it answers refused taps).
  void Click();
  // Shows a whole press and release, as a quick tap would (a key pressed the button).
  void FlashPress() { finishPress_ = true; }
  // Held down with the pointer still over it.
  [[nodiscard]] bool IsPressed() const { return pressed_; }
  // The press animation's scale now: 1 at rest, PressedScale() when fully pressed.
  [[nodiscard]] float DrawScale() const;

 protected:
  // The press animation runs on real time, so a button on a pause screen answers too.
  [[nodiscard]] bool RunsWhilePaused() const override { return true; }
  void Update() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  // The pointer system's view: held on the button and over it, or not.
  void SetPressed(bool pressed);

  std::function<void()> onClick_;
  std::function<void()> onRefusedTap_;
  bool interactable_ = true;
  bool greyedWhenRefusing_ = true;
  Color pressedTint_{0.8F, 0.8F, 0.8F, 1.0F};
  float pressedScale_ = 0.92F;
  float pressSeconds_ = 0.08F;
  float cornerRadius_ = 0.0F;
  bool pressed_ = false;
  // A tap shorter than the animation still shows it fully before easing back.
  bool finishPress_ = false;
  float progress_ = 0.0F;
};

}  // namespace skyhop
