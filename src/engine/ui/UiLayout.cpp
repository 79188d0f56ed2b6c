#include "engine/ui/UiLayout.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPlacement.h"

namespace skyhop {

namespace {
template <class T>
T* EnabledComponent(const GameObject& object) {
  T* component = object.GetComponent<T>();
  return component != nullptr && component->Enabled() ? component : nullptr;
}

// Scales a placement about the centre of its rectangle.
glm::mat3 ScaledAboutCentre(const UiPlacement& placement, float scale) {
  const glm::vec2 c = placement.rect.Center();
  const glm::mat3 about(scale, 0.0F, 0.0F, 0.0F, scale, 0.0F, c.x * (1.0F - scale),
                        c.y * (1.0F - scale), 1.0F);
  return placement.toScreen * about;
}

// The state a canvas' tree inherits from the groups above the canvas.
UiNode InheritedFromAncestors(const GameObject& canvasObject) {
  UiNode state;
  for (const GameObject* object = canvasObject.Parent(); object != nullptr;
       object = object->Parent()) {
    if (const auto* group = EnabledComponent<CanvasGroup>(*object)) {
      state.tint.a *= group->Alpha();
      state.catchesTaps = state.catchesTaps && group->BlocksTaps();
      state.interactable = state.interactable && group->Interactable();
    }
  }
  return state;
}
}  // namespace

void UiLayout::Build(const std::vector<Canvas*>& canvases, glm::vec2 screen) {
  nodes_.clear();
  screen_ = screen;
  const UiPlacement root = PlaceCanvas(screen);
  for (Canvas* canvas : canvases) {
    GameObject& object = canvas->Owner();
    if (!object.ActiveInScene()) {
      continue;
    }
    AddTree(object, -1, root, root, InheritedFromAncestors(object));
  }
}

void UiLayout::AddTree(GameObject& object, int parent, const UiPlacement& placement,
                       const UiPlacement& drawPlacement, const UiNode& inherited) {
  UiNode node;
  node.object = &object;
  node.rect = placement.rect;
  node.toScreen = placement.toScreen;
  node.drawToScreen = drawPlacement.toScreen;
  node.parent = parent;
  {
    const UiNode& up = parent >= 0 ? nodes_[static_cast<std::size_t>(parent)] : inherited;
    node.tint = up.tint;
    node.greyed = up.greyed;
    node.catchesTaps = up.catchesTaps;
    node.interactable = up.interactable;
  }
  if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
    node.tint.a *= group->Alpha();
    node.catchesTaps = node.catchesTaps && group->BlocksTaps();
    node.interactable = node.interactable && group->Interactable();
  }
  node.image = EnabledComponent<Image>(object);
  node.label = EnabledComponent<Label>(object);
  node.button = EnabledComponent<Button>(object);
  UiPlacement childDraw = drawPlacement;
  if (node.button != nullptr) {
    if (!node.interactable || !node.button->Interactable()) {
      node.greyed = node.greyed || !node.interactable || node.button->GreyedWhenRefusing();
    } else if (node.button->IsPressed()) {
      node.tint = Multiply(node.tint, node.button->PressedTint());
    }
    const float scale = node.button->DrawScale();
    if (scale != 1.0F) {
      childDraw.toScreen = ScaledAboutCentre(drawPlacement, scale);
      node.drawToScreen = childDraw.toScreen;
    }
  }
  const auto index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);

  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    if (!child.ActiveInScene() || EnabledComponent<Canvas>(child) != nullptr) {
      continue;  // a nested canvas draws in its own turn
    }
    const RectTransform* rect = EnabledComponent<RectTransform>(child);
    AddTree(child, index, PlaceChild(placement, child, rect), PlaceChild(childDraw, child, rect),
            inherited);
  }
}

UiTapTarget UiLayout::HitTest(glm::vec2 point) const {
  UiTapTarget target;
  for (auto i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const UiNode& node = nodes_[static_cast<std::size_t>(i)];
    if (!node.catchesTaps) {
      continue;
    }
    const bool takesTaps = node.button != nullptr ||
                           (node.image != nullptr && node.image->CatchesTaps()) ||
                           (node.label != nullptr && node.label->CatchesTaps());
    glm::vec2 local{0.0F};
    if (!takesTaps || !ToLocal(node.toScreen, point, local) || !node.rect.Contains(local)) {
      continue;
    }
    target.hitSomething = true;
    for (int up = i; up >= 0; up = nodes_[static_cast<std::size_t>(up)].parent) {
      if (Button* button = nodes_[static_cast<std::size_t>(up)].button) {
        target.button = button;
        break;
      }
    }
    return target;
  }
  return target;
}

bool UiLayout::Reaches(const Button& button) const {
  for (const UiNode& node : nodes_) {
    if (node.button != &button || node.object != &button.Owner()) {
      continue;
    }
    if (node.tint.a <= 0.0F) {
      return false;  // faded out: nobody means a button they cannot see
    }
    // A button scaled to nothing (a panel still popping in) is missed like a tap would be.
    const glm::vec3 centre = node.toScreen * glm::vec3(node.rect.Center(), 1.0F);
    return HitTest({centre.x, centre.y}).button == &button;
  }
  return false;
}

}  // namespace skyhop
