#include "autopilot/FlowPilot.h"

#include <cmath>
#include <string>

#include "autopilot/FlowReport.h"
#include "autopilot/ScreenPilot.h"
#include "autopilot/SoakSample.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ServicesManager.h"
#include "views/CharacterManager.h"
#include "views/CharacterViewController.h"
#include "views/EndGameViewController.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr float kFlowReadyAlpha = 0.99F;
}  // namespace

void FlowPilot::StartTap(const Button* button, bool leaves) {
  if (!steady_.Ready(button)) {
    return;
  }
  leavingTap_ = leaves;
  tapping_ = finger_.Tap(GetEngine().Input(), *button);
}

void FlowPilot::LateUpdate() {
  if (finished_) {
    return;
  }
  Engine& engine = GetEngine();
  Pointer& pointer = engine.Input();
  const ViewManager* views = ViewManager::Instance(engine);
  if (tapping_) {
    tapping_ = finger_.TapAt(pointer, {});
    if (!tapping_ && leavingTap_ && views != nullptr) {
      leftView_ = views->ActiveViewType();
    }
    return;
  }
  const std::string& scene = engine.Scenes().ActiveSceneName();
  if (scene == engine.Scenes().NameAt(0)) {
    if (!introTapped_) {
      introTapped_ = true;
      // Anywhere on the logo: the intro gives way to the menu.
      tapping_ = finger_.TapAt(pointer, {static_cast<float>(engine.GetScreen().width) * 0.5F,
                                         static_cast<float>(engine.GetScreen().height) * 0.5F});
    }
    return;
  }
  if (views == nullptr) {
    return;
  }
  const ViewType shown = views->ActiveViewType();
  if (leftView_ && *leftView_ != shown) {
    leftView_.reset();
  }
  if (leftView_) {
    return;
  }
  if (scene != "Character") {
    boughtThisVisit_ = false;
  }
  if (scene == "Home" && shown == ViewType::HOME_VIEW) {
    OnHome();
  } else if (scene == "Ingame") {
    OnResult();
  } else if (scene == "Character" && shown == ViewType::CHARACTER_VIEW) {
    if (CharacterManager* carousel = engine.FindComponent<CharacterManager>()) {
      OnCharacter(*carousel);
    }
  }
}

void FlowPilot::OnHome() {
  levelCounted_ = false;
  if (const HomeViewController* home =
          ViewManager::Instance(GetEngine())->GetHomeViewController()) {
    StartTap(Finger::FindButton(home->Owner(), "PlayButton"), true);
  }
}

void FlowPilot::OnResult() {
  Engine& engine = GetEngine();
  if (screens_.Get() == nullptr) {
    screens_ = engine.FindComponent<ScreenPilot>();
  }
  const ScreenPilot* screens = screens_.Get();
  if (screens == nullptr || !screens->IsFinished()) {
    levelCounted_ = false;
    return;
  }
  if (!levelCounted_) {
    levelCounted_ = true;
    ++played_;
    if (soakStats != nullptr) {
      *soakStats << SoakSample(engine, played_).dump() << '\n' << std::flush;
    }
    if (played_ >= levels) {
      Finish();
      return;
    }
  }
  const EndGameViewController* end = ViewManager::Instance(engine)->GetEndGameViewController();
  if (end == nullptr) {
    return;
  }
  const Button* next = nullptr;
  if (played_ % kShopEvery == 0) {
    next = Finger::FindButton(end->Owner(), "CharacterButton");
  } else {
    next = Finger::FindButton(end->Owner(), "NextLevelButton");
    if (next == nullptr || !next->Owner().ActiveInScene()) {
      next = Finger::FindButton(end->Owner(), "ReplayLevelButton");
    }
  }
  StartTap(next, true);
}

void FlowPilot::OnCharacter(CharacterManager& carousel) {
  Engine& engine = GetEngine();
  const CharacterViewController* view = ViewManager::Instance(engine)->GetCharacterViewController();
  const ServicesManager* services = ServicesManager::Instance(engine);
  if (view == nullptr || services == nullptr || !view->viewGroup ||
      view->viewGroup->Alpha() < kFlowReadyAlpha || carousel.isSnaping) {
    return;
  }
  // One purchase a visit: the cheapest locked character the bank can pay for.
  const CharacterInforController* target = nullptr;
  if (!boughtThisVisit_) {
    const int bank = services->GetCoinManager().TotalCoins();
    for (const Ref<CharacterInforController>& entry : carousel.listCharacterInforController) {
      const CharacterInforController* character = entry.Get();
      if (character != nullptr && !character->IsUnlocked() && character->characterPrice <= bank &&
          (target == nullptr || character->characterPrice < target->characterPrice)) {
        target = character;
      }
    }
  }
  const CharacterInforController* current = view->currentCharacterInforController.Get();
  if (target != nullptr && current != target) {
    // Drag the row until the target is the one nearest the centre, then let it snap there.
    const float z = target->GetTransform().Position().z;
    if (std::abs(z) < carousel.characterSpace * 0.5F) {
      finger_.Lift(engine.Input());
      return;
    }
    const glm::vec2 screen{static_cast<float>(engine.GetScreen().width),
                           static_cast<float>(engine.GetScreen().height)};
    const float step = kDragStep * Canvas::ScaleFor(screen);
    finger_.Drag(engine.Input(), screen * 0.5F, {z > 0.0F ? -step : step, 0.0F});
    return;
  }
  if (finger_.IsDown()) {
    finger_.Lift(engine.Input());
    return;
  }
  if (target != nullptr) {
    StartTap(Finger::FindButton(view->Owner(), "UnlockButton"), false);
    boughtThisVisit_ = tapping_;
    return;
  }
  if (boughtThisVisit_ && current != nullptr && current->IsUnlocked()) {
    StartTap(Finger::FindButton(view->Owner(), "SelectButton"), true);
    return;
  }
  StartTap(Finger::FindButton(view->Owner(), "CloseButton"), true);
}

void FlowPilot::Finish() {
  finished_ = true;
  Engine& engine = GetEngine();
  if (FlowReport* report = engine.FindComponent<FlowReport>()) {
    report->WriteSummary();
  }
  engine.RequestQuit();
}

}  // namespace skyhop
