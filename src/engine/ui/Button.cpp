#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace skyhop {

namespace {
// Letting go eases back a little slower than pressing goes in.
constexpr float kReleaseSlowdown = 1.5F;
}  // namespace

bool Button::IsInteractableInScene() const {
  if (!interactable_) {
    return false;
  }
  for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    if (group != nullptr && group->Enabled() && !group->Interactable()) {
      return false;
    }
  }
  return true;
}

bool Button::AnswersRefusedTaps() const {
  if (interactable_ || !onRefusedTap_) {
    return false;
  }
  for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    if (group != nullptr && group->Enabled() && !group->Interactable()) {
      return false;
    }
  }
  return true;
}

void Button::Click() {
  if (AnswersRefusedTaps()) {
    const std::function<void()> refused = onRefusedTap_;
    refused();
    return;
  }
  if (!IsInteractableInScene() || !onClick_) {
    return;
  }
  // A handler may replace itself; run a copy.
  const std::function<void()> handler = onClick_;
  handler();
}

float Button::DrawScale() const {
  const float eased = 1.0F - (1.0F - progress_) * (1.0F - progress_);
  return 1.0F + (pressedScale_ - 1.0F) * eased;
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) {
    return;
  }
  pressed_ = pressed;
  finishPress_ = !pressed && progress_ < 1.0F;
}

void Button::Update() {
  const float dt = Systems().Get<FrameClock>().UnscaledDeltaTime();
  const float rate = pressSeconds_ > 0.0F ? dt / pressSeconds_ : 1.0F;
  if (pressed_ || finishPress_) {
    progress_ = std::min(1.0F, progress_ + rate);
    if (progress_ >= 1.0F) {
      finishPress_ = false;
    }
  } else {
    progress_ = std::max(0.0F, progress_ - rate / kReleaseSlowdown);
  }
}

void Button::OnDisable() {
  pressed_ = false;
  finishPress_ = false;
  progress_ = 0.0F;
}

}  // namespace skyhop
