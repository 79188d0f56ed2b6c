#include "content/layouts/PauseOverlay.h"

#include <string>

#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/PauseController.h"

namespace skyhop::pause_overlay {

namespace {

// Above the run's screens, so the countdown is never hidden behind a panel.
constexpr int kSortOrder = 100;
constexpr Color kDim{0.04F, 0.07F, 0.16F, 0.55F};
constexpr Color kText{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Color kShadow{0.0F, 0.0F, 0.0F, 0.35F};

RectTransform& Stretched(Engine& engine, GameObject& parent, std::string name) {
  GameObject& object = engine.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  return rect;
}

Label& AddText(Engine& engine, GameObject& parent, std::string name, glm::vec2 position,
               glm::vec2 size, UiFont font, float fontSize) {
  GameObject& object = engine.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  auto& label = object.AddComponent<Label>();
  label.SetFont(font);
  label.SetFontSize(fontSize);
  label.SetColor(kText);
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  label.SetShadow(kShadow, {0.0F, -8.0F});
  label.SetCatchesTaps(false);
  return label;
}

}  // namespace

PauseController& MakePauseOverlay(Engine& engine) {
  GameObject& root = engine.CreateObject("PauseOverlay");
  root.AddComponent<Canvas>().SetSortOrder(kSortOrder);
  auto& controller = root.AddComponent<PauseController>();

  GameObject& overlay = Stretched(engine, root, "PauseDim").Owner();
  overlay.AddComponent<Image>().SetColor(kDim);
  controller.overlayTrans = overlay;
  controller.titleTrans = AddText(engine, overlay, "PauseTitle", {0.0F, 120.0F}, {1000.0F, 360.0F},
                                  UiFont::Bold, 240.0F);
  controller.hintTrans = AddText(engine, overlay, "PauseHint", {0.0F, -160.0F}, {1000.0F, 120.0F},
                                 UiFont::Regular, 60.0F);
  Button& resume = ui_kit::PrimaryButton(
      engine, overlay, "ResumeButton", {.position = {0.0F, -400.0F}, .size = {560.0F, 180.0F}},
      ui_palette::kGo, ui_palette::kGoLip, view_icons::kPlay, "RESUME");
  const Ref<PauseController> self(controller);
  resume.SetOnClick([self] {
    if (PauseController* pause = self.Get()) {
      pause->Resume();
    }
  });
  controller.resumeButton = resume;
  // Hidden from the start: the scene's first frame draws before any start step runs.
  overlay.SetActive(false);
  return controller;
}

}  // namespace skyhop::pause_overlay
