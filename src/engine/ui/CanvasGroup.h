#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// A transparency group: its alpha multiplies into everything drawn below it, and it can make
// its whole subtree let taps through or refuse them.
class CanvasGroup final : public Cloneable<CanvasGroup> {
 public:
  // 0 (invisible) to 1; nested groups multiply.
  [[nodiscard]] float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // When true (the default) the group's images and buttons stop a tap from reaching what lies
  // beneath them; when false taps pass through the whole subtree as if it were not there.
  [[nodiscard]] bool BlocksTaps() const { return blocksTaps_; }
  void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }
  // When false, every button below refuses taps and is drawn greyed.
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 private:
  float alpha_ = 1.0F;
  bool blocksTaps_ = true;
  bool interactable_ = true;
};

}  // namespace skyhop
