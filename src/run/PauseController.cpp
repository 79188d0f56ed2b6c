#include "run/PauseController.h"

#include <cmath>
#include <string>

#include "common/SharedEnums.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "views/LoadingManager.h"

namespace skyhop {

namespace {
SoundManager* Sounds(Engine& engine) {
  ServicesManager* services = ServicesManager::Instance(engine);
  return services != nullptr ? &services->GetSoundManager() : nullptr;
}

void PlayClick(Engine& engine) {
  if (const SoundManager* sound = Sounds(engine)) {
    sound->PlaySound(sound->Button());
  }
}

bool AnyKeyWentDown(const Keyboard& keys) {
  for (std::size_t key = 0; key < static_cast<std::size_t>(Keyboard::Key::Count); ++key) {
    if (keys.WentDown(static_cast<Keyboard::Key>(key))) {
      return true;
    }
  }
  return false;
}
}  // namespace

std::vector<Button*> PauseController::MenuButtons() const {
  std::vector<Button*> buttons;
  for (const Ref<Button>& ref :
       {resumeButton, restartButton, homeButton, soundButton, musicButton}) {
    if (Button* button = ref.Get()) {
      buttons.push_back(button);
    }
  }
  return buttons;
}

Button* PauseController::FocusedButton() const {
  if (phase_ != Phase::Paused) {
    return nullptr;
  }
  const std::vector<Button*> buttons = MenuButtons();
  return focus_ < buttons.size() ? buttons[focus_] : nullptr;
}

void PauseController::ShowMenu(bool shown) {
  if (GameObject* menu = menuTrans.Get()) {
    menu->SetActive(shown);
  } else if (Button* resume = resumeButton.Get()) {
    resume->Owner().SetActive(shown);
  }
  // The run's own screen names no buttons, so there is nothing to give back afterwards. Back
  // resumes through Update, so the menu names no back button.
  GetEngine().Ui().SetScreenButtons(shown ? FocusedButton() : nullptr, nullptr);
}

void PauseController::MoveFocus(int step) {
  const auto count = static_cast<int>(MenuButtons().size());
  if (count == 0) {
    return;
  }
  focus_ = static_cast<std::size_t>((static_cast<int>(focus_) + step + count) % count);
  GetEngine().Ui().SetScreenButtons(FocusedButton(), nullptr);
  ShowHint();
}

bool PauseController::RunIsPlaying() const {
  const IngameManager* run = IngameManager::Instance(GetEngine());
  return run != nullptr && run->GetIngameState() == IngameState::Ingame_Playing;
}

void PauseController::Pause() {
  if (phase_ == Phase::Running && !RunIsPlaying()) {
    return;
  }
  if (phase_ == Phase::Leaving) {
    return;
  }
  GetEngine().SetGamePaused(true);
  focus_ = 0;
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
  ShowHint();
  ShowSwitches();
  ShowMenu(true);
}

void PauseController::ShowHint() {
  Label* hint = hintTrans.Get();
  if (hint == nullptr || phase_ != Phase::Paused) {
    return;
  }
  // Enter presses the focused button, so once the ring has left resume only Esc still resumes.
  const bool onResume = FocusedButton() == resumeButton.Get();
  hint->SetText(lastInput_ == InputKind::Touch ? "Tap to resume"
                : onResume                     ? "Press Enter to resume"
                                               : "Press Esc to resume");
}

void PauseController::ShowSwitches() {
  const SoundManager* sound = Sounds(GetEngine());
  const bool soundOff = sound != nullptr && sound->IsSoundOff();
  const bool musicOff = sound != nullptr && sound->IsMusicOff();
  if (Image* icon = soundIcon.Get()) {
    icon->SetIcon(soundOff ? soundOffGlyph : soundOnGlyph);
    icon->SetColor(soundOff ? switchOffColor : switchOnColor);
  }
  if (Image* icon = musicIcon.Get()) {
    icon->SetIcon(musicGlyph);
    icon->SetColor(musicOff ? switchOffColor : switchOnColor);
  }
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
  ShowMenu(false);
}

void PauseController::OnClickRestartButton() {
  Leave("Ingame");
}

void PauseController::OnClickHomeButton() {
  Leave("Home");
}

void PauseController::Leave(const char* scene) {
  if (phase_ != Phase::Paused) {
    return;
  }
  Engine& engine = GetEngine();
  PlayClick(engine);
  phase_ = Phase::Leaving;
  ShowMenu(false);
  if (ServicesManager* services = ServicesManager::Instance(engine)) {
    // Claimed as the result screen's claim does: stored at once, so nothing that follows the
    // tap can lose them; the next run starts its own count from 0.
    CoinManager& coins = services->GetCoinManager();
    (void)coins.IncreaseTotalCoins(coins.CollectedCoins(), 0.0F);
    coins.SetCollectedCoins(0);
    services->GetSoundManager().StopMusic(IngameManager::kMusicFadeSeconds);
  }
  // Still paused: nothing of the run moves before the scene goes, and leaving it lets the
  // engine go on (OnDisable).
  LoadingManager::SetTargetScene(engine, scene);
  (void)engine.Scenes().LoadScene(LoadingManager::kSceneName);
}

void PauseController::OnClickSoundButton() {
  if (phase_ != Phase::Paused) {
    return;
  }
  PlayClick(GetEngine());
  if (SoundManager* sound = Sounds(GetEngine())) {
    sound->ToggleSound();
  }
  ShowSwitches();
}

void PauseController::OnClickMusicButton() {
  if (phase_ != Phase::Paused) {
    return;
  }
  PlayClick(GetEngine());
  SoundManager* sound = Sounds(GetEngine());
  if (sound == nullptr) {
    return;
  }
  sound->ToggleMusic();
  // Music switched on in a run that started without it: the band's loop starts (held until
  // the countdown is over, like the rest of the sound), or once it is made.
  const IngameManager* run = IngameManager::Instance(GetEngine());
  const AudioSource* source = sound->musicSource.Get();
  if (!sound->IsMusicOff() && run != nullptr && source != nullptr && !sound->IsMusicPending()) {
    const auto music = run->BackgroundMusic();
    if (source->Clip() != music || (music == nullptr && !run->BackgroundMusicTrack().empty())) {
      sound->PlayTrack(run->BackgroundMusicTrack(), IngameManager::kMusicFadeSeconds);
    }
  }
  ShowSwitches();
}

void PauseController::Finish() {
  phase_ = Phase::Running;
  GetEngine().SetGamePaused(false);
  if (GameObject* overlay = overlayTrans.Get()) {
    overlay->SetActive(false);
  }
}

void PauseController::FollowInputKind() {
  Engine& engine = GetEngine();
  const InputKind before = lastInput_;
  if (AnyKeyWentDown(engine.Keys())) {
    lastInput_ = InputKind::Keys;
  } else if (engine.Input().WentDown()) {
    lastInput_ = InputKind::Touch;
  }
  if (lastInput_ != before) {
    ShowHint();
  }
}

bool PauseController::TappedBesideTheMenu() {
  Engine& engine = GetEngine();
  if (!engine.Input().WentDown()) {
    return false;
  }
  return engine.Ui().ButtonAt(engine.Input().Position()) == nullptr;
}

void PauseController::Update() {
  Engine& engine = GetEngine();
  const Keyboard& keys = engine.Keys();
  FollowInputKind();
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
      if (away) {
        break;
      }
      // Enter presses the focused button through the UI; these go on from anywhere.
      if (pauseKey || keys.WentDown(Keyboard::Key::Back) || TappedBesideTheMenu()) {
        Resume();
      } else if (keys.WentDown(Keyboard::Key::Down) || keys.WentDown(Keyboard::Key::Right)) {
        MoveFocus(1);
      } else if (keys.WentDown(Keyboard::Key::Up) || keys.WentDown(Keyboard::Key::Left)) {
        MoveFocus(-1);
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
    case Phase::Leaving:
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
