#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace skyhop::testing_ui {

// A canvas object at the root of the scene.
inline GameObject& MakeCanvas(Engine& engine, int sortOrder = 0) {
  GameObject& object = engine.CreateObject("Canvas");
  object.AddComponent<Canvas>().SetSortOrder(sortOrder);
  return object;
}

// A panel pinned at its parent's centre, offset by `position`, `size` layout units large.
inline RectTransform& MakePanel(Engine& engine, GameObject& parent, glm::vec2 position,
                                glm::vec2 size, std::string name = "Panel") {
  GameObject& object = engine.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// A panel stretched over its whole parent.
inline RectTransform& MakeFullPanel(Engine& engine, GameObject& parent, std::string name) {
  RectTransform& rect = MakePanel(engine, parent, {0.0F, 0.0F}, {0.0F, 0.0F}, std::move(name));
  rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  return rect;
}

// A button with a solid image, counting its clicks into `clicks`.
inline Button& MakeButton(Engine& engine, GameObject& parent, glm::vec2 position, int& clicks) {
  RectTransform& rect = MakePanel(engine, parent, position, {200.0F, 100.0F}, "Button");
  rect.Owner().AddComponent<Image>();
  Button& button = rect.Owner().AddComponent<Button>();
  button.SetOnClick([&clicks] { ++clicks; });
  return button;
}

// The centre of an element on the screen, in pointer coordinates.
inline glm::vec2 CentreOf(const Component& component) {
  return component.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
}

// One frame with a press and one with a release at the same point.
inline void Tap(Engine& engine, glm::vec2 point) {
  engine.Input().QueuePress(point);
  engine.RunFrame();
  engine.Input().QueueRelease(point);
  engine.RunFrame();
}

}  // namespace skyhop::testing_ui
