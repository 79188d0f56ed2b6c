/*
 * Computes an element's size from its anchors and its place on the screen from its ancestors.
 * ScreenRect climbs to the nearest canvas, then places each object on the way back down; the
 * result is worked out afresh on each call.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPlacement.h"

namespace skyhop {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

glm::vec3 RectTransform::LocalScale() const {
  return GetTransform().LocalScale();
}

void RectTransform::SetLocalScale(const glm::vec3& scale) {
  GetTransform().SetLocalScale(scale);
}

glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const {
  // With anchors at 0.25 and 0.75, a parent 400 wide and a sizeDelta of 20, the width is 0.5 * 400
  // + 20 = 220.
  return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

UiRect RectTransform::ScreenRect() const {
  std::vector<const GameObject*> chain;
  const GameObject* canvas = nullptr;
  for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
    if (object->GetComponent<Canvas>() != nullptr) {
      canvas = object;
      break;
    }
    // The canvas itself stays out of the chain: PlaceCanvas supplies its placement.
    chain.push_back(object);
  }
  if (canvas == nullptr) {
    return {};
  }
  const Screen& screen = Systems().Get<Screen>();
  UiPlacement placement =
      PlaceCanvas({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  // The chain was gathered from the element upwards, so it is walked backwards: each child needs
  // its parent's finished placement.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    placement = PlaceChild(placement, **it, (*it)->GetComponent<RectTransform>());
  }
  return ScreenBounds(placement);
}

}  // namespace skyhop
