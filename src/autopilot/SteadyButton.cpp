/*
 * Finds buttons by name and judges, from one look per frame, when one has stopped moving. Ready
 * keeps the button it watches and the place where it last counted as moved; a different button, a
 * shift or a resize restarts the count, and a button that stops taking taps drops the watch.
 */
#include "autopilot/SteadyButton.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace skyhop {

namespace {
// Less than this is rounding, not movement.
constexpr float kSteadyPixels = 0.5F;
}  // namespace

Button* SteadyButton::Find(Engine& engine, std::string_view name) {
  for (Button* button : engine.Objects().FindComponents<Button>()) {
    if (button->Owner().Name() == name && Pressable(*button)) {
      return button;
    }
  }
  return nullptr;
}

bool SteadyButton::Pressable(const Button& button) {
  return button.Owner().ActiveInScene() && button.IsInteractableInScene();
}

bool SteadyButton::Ready(const Button* button) {
  if (button == nullptr || !Pressable(*button)) {
    watched_ = nullptr;
    return false;
  }
  const UiRect rect = button->Owner().GetComponent<RectTransform>()->ScreenRect();
  // Centre and size together, so a button growing in place also counts as moving.
  const glm::vec4 placed{rect.Center(), rect.Size()};
  if (button != watched_ ||
      glm::any(glm::greaterThan(glm::abs(placed - watchedRect_), glm::vec4(kSteadyPixels)))) {
    watched_ = button;
    // Stays fixed while the count runs, so slow drift adds up: at 0.2 pixels a frame the third
    // frame restarts it.
    watchedRect_ = placed;
    heldFrames_ = 0;
    return false;
  }
  // The look that starts the watch is not counted: with frames_ at 3, the fourth steady look
  // returns true.
  if (++heldFrames_ < frames_) {
    return false;
  }
  watched_ = nullptr;
  return true;
}

}  // namespace skyhop
