#include "run/PauseController.h"

#include <cmath>
#include <string>

#include "common/SharedEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"

namespace skyhop {

void PauseController::ShowResumeButton(bool shown) {
  Button* resume = resumeButton.Get();
  if (resume != nullptr) {
    resume->Owner().SetActive(shown);
  }
  // The run's own screen names no buttons, so there is nothing to give back afterwards.
  GetEngine().Ui().SetScreenButtons(shown ? resume : nullptr, nullptr);
}

bool PauseController::RunIsPlaying() const {
  const IngameManager* run = IngameManager::Instance(GetEngine());
  return run != nullptr && run->GetIngameState() == IngameState::Ingame_Playing;
}

void PauseController::Pause() {
  if (phase_ == Phase::Running && !RunIsPlaying()) {
    return;
  }
  GetEngine().SetGamePaused(true);
  ShowPaused();
}

void PauseController::ShowPaused() {
  phase_ = Phase::Paused;
  if (GameObject* overlay = overlayTrans.Get()) {
    overlay->SetActive(true);
  }
  if (Label* title = titleTrans.Get()) {
    title->SetText("Paused");
  }
  if (Label* hint = hintTrans.Get()) {
    hint->SetText("Tap, or press Enter, to go on");
  }
  ShowResumeButton(true);
}

void PauseController::Resume() {
  if (phase_ != Phase::Paused) {
    return;
  }
  phase_ = Phase::CountingDown;
  remaining_ = countdownSeconds;
  if (Label* title = titleTrans.Get()) {
    title->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  }
  if (Label* hint = hintTrans.Get()) {
    hint->SetText("Get ready");
  }
  ShowResumeButton(false);
}

void PauseController::Finish() {
  phase_ = Phase::Running;
  GetEngine().SetGamePaused(false);
  if (GameObject* overlay = overlayTrans.Get()) {
    overlay->SetActive(false);
  }
}

void PauseController::Update() {
  Engine& engine = GetEngine();
  const Keyboard& keys = engine.Keys();
  // Coming back to the window is no request to resume: the player may not be ready yet.
  const bool away = engine.ReturnedFromSuspension();
  const bool pauseKey = keys.WentDown(Keyboard::Key::Pause);
  switch (phase_) {
    case Phase::Running:
      if (pauseKey || away) {
        Pause();
      }
      break;
    case Phase::Paused:
      if (!away && (pauseKey || keys.WentDown(Keyboard::Key::Confirm) ||
                    keys.WentDown(Keyboard::Key::Back) || engine.Input().WentDown())) {
        Resume();
      }
      break;
    case Phase::CountingDown:
      if (pauseKey || away) {
        ShowPaused();
        break;
      }
      remaining_ -= engine.Clock().UnscaledDeltaTime();
      if (remaining_ <= 0.0F) {
        Finish();
      } else if (Label* title = titleTrans.Get()) {
        title->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
      }
      break;
  }
}

void PauseController::OnDisable() {
  if (phase_ != Phase::Running) {
    phase_ = Phase::Running;
    GetEngine().SetGamePaused(false);
  }
}

}  // namespace skyhop
