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
// A switch that is off shows its icon in the disabled grey.
constexpr Color kSwitchOff = ui_palette::Hex(0x9AA5B8);
// Heights from the centre; all of it fits a landscape screen's 1080 units inside the margins,
// and the title stays under the HUD's level pill and progress bar there (they reach down to
// about 300 units above the centre).
constexpr float kTitleY = 190.0F;
constexpr float kHintY = 40.0F;
constexpr float kResumeY = -150.0F;
constexpr float kRowY = -380.0F;
constexpr float kPauseRowStep = 200.0F;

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
  namespace up = ui_palette;
  GameObject& root = engine.CreateObject("PauseOverlay");
  root.AddComponent<Canvas>().SetSortOrder(kSortOrder);
  auto& controller = root.AddComponent<PauseController>();
  const Ref<PauseController> self(controller);
  const auto wire = [self](Button& button, void (PauseController::*handler)()) {
    button.SetOnClick([self, handler] {
      if (PauseController* pause = self.Get()) {
        (pause->*handler)();
      }
    });
  };

  GameObject& overlay = Stretched(engine, root, "PauseDim").Owner();
  overlay.AddComponent<Image>().SetColor(kDim);
  controller.overlayTrans = overlay;
  // The centre of the screen is left free: a tap there, on the dimmed game, resumes.
  controller.titleTrans = AddText(engine, overlay, "PauseTitle", {0.0F, kTitleY}, {1000.0F, 220.0F},
                                  UiFont::Bold, 170.0F);
  controller.hintTrans = AddText(engine, overlay, "PauseHint", {0.0F, kHintY}, {1000.0F, 120.0F},
                                 UiFont::Regular, 60.0F);

  GameObject& menu = Stretched(engine, overlay, "PauseMenu").Owner();
  controller.menuTrans = menu;
  Button& resume = ui_kit::PrimaryButton(engine, menu, "ResumeButton",
                                         {.position = {0.0F, kResumeY}, .size = {560.0F, 180.0F}},
                                         up::kGo, up::kGoLip, view_icons::kPlay, "RESUME");
  wire(resume, &PauseController::Resume);
  controller.resumeButton = resume;

  // Restart, home and the two switches in a row of round buttons under resume.
  const auto round = [&](const char* name, float x, char32_t icon) -> Button& {
    return ui_kit::RoundButton(
        engine, menu, name, {.position = {x, kRowY}, .size = {up::kRoundButton, up::kRoundButton}},
        icon);
  };
  Button& restart = round("RestartButton", -1.5F * kPauseRowStep, view_icons::kReplay);
  wire(restart, &PauseController::OnClickRestartButton);
  controller.restartButton = restart;
  Button& home = round("HomeButton", -0.5F * kPauseRowStep, view_icons::kHome);
  wire(home, &PauseController::OnClickHomeButton);
  controller.homeButton = home;
  Button& sound = round("SoundButton", 0.5F * kPauseRowStep, view_icons::kSoundOn);
  wire(sound, &PauseController::OnClickSoundButton);
  controller.soundButton = sound;
  Button& music = round("MusicButton", 1.5F * kPauseRowStep, view_icons::kMusic);
  wire(music, &PauseController::OnClickMusicButton);
  controller.musicButton = music;
  controller.soundIcon = *sound.Owner().Find("Face/Icon")->GetComponent<Image>();
  controller.musicIcon = *music.Owner().Find("Face/Icon")->GetComponent<Image>();
  controller.soundOnGlyph = view_icons::kSoundOn;
  controller.soundOffGlyph = view_icons::kSoundOff;
  controller.musicGlyph = view_icons::kMusic;
  controller.switchOnColor = up::kNeutralIcon;
  controller.switchOffColor = kSwitchOff;

  // Hidden from the start: the scene's first frame draws before any start step runs.
  overlay.SetActive(false);
  return controller;
}

}  // namespace skyhop::pause_overlay
