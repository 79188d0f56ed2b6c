#include "autopilot/Finger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace skyhop {

bool Finger::Tap(Pointer& pointer, const Button& button) {
  const RectTransform* rect = button.Owner().GetComponent<RectTransform>();
  if (rect == nullptr) {
    return false;
  }
  return TapAt(pointer, at_ ? *at_ : rect->ScreenRect().Center());
}

bool Finger::TapAt(Pointer& pointer, glm::vec2 point) {
  if (!at_) {
    at_ = point;
    pointer.QueuePress(point);
    heldFrames_ = 0;
    return true;
  }
  if (++heldFrames_ < kTapFrames) {
    return true;
  }
  pointer.QueueRelease(*at_);
  at_.reset();
  return false;
}

void Finger::Drag(Pointer& pointer, glm::vec2 from, glm::vec2 step) {
  if (!at_) {
    at_ = from;
    pointer.QueuePress(from);
    return;
  }
  *at_ += step;
  pointer.QueueMove(*at_);
}

void Finger::Lift(Pointer& pointer) {
  if (at_) {
    pointer.QueueRelease(*at_);
    at_.reset();
  }
}

Button* Finger::FindButton(const GameObject& root, std::string_view name) {
  for (Button* button : root.GetComponentsInChildren<Button>()) {
    if (button->Owner().Name() == name) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace skyhop
