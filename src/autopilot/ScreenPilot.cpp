#include "autopilot/ScreenPilot.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesManager.h"
#include "views/EndGameViewController.h"
#include "views/ReviveViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// A screen is ready for a finger once its fade has all but finished.
constexpr float kScreenReadyAlpha = 0.99F;

Button* ButtonOf(const Component& view, const char* path) {
  const GameObject* object = view.Owner().Find(path);
  return object != nullptr ? object->GetComponent<Button>() : nullptr;
}
}  // namespace

bool ScreenPilot::Tap(Button& button) {
  Pointer& pointer = GetEngine().Input();
  if (!pressedAt_) {
    pressedAt_ = button.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
    pointer.QueuePress(*pressedAt_);
    heldFrames_ = 0;
    return true;
  }
  if (++heldFrames_ < kTapFrames) {
    return true;
  }
  pointer.QueueRelease(*pressedAt_);
  pressedAt_.reset();
  return false;
}

void ScreenPilot::LateUpdate() {
  ViewManager* views = ViewManager::Instance(GetEngine());
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  if (views == nullptr || services == nullptr) {
    return;
  }
  // Even once this pilot is done: the game may go on (a pilot of the whole game) and claim
  // what was left on its way out of the result.
  NoteClaims(*views);
  if (finished_) {
    return;
  }
  CoinManager& coins = services->GetCoinManager();
  if (bankTarget_) {
    // The bank holds the claim from the tap on; the result is done once its label shows it.
    if (coins.DisplayedTotalCoins() >= *bankTarget_) {
      Finish();
    }
    return;
  }
  const ReviveViewController* revive = views->GetReviveViewController();
  if (views->ActiveViewType() == ViewType::REVIVE_VIEW && revive != nullptr && !answered_ &&
      revive->viewGroup && revive->viewGroup->Alpha() >= kScreenReadyAlpha) {
    if (Button* button = ButtonOf(*revive, acceptRevive ? "ReviveButton" : "CloseButton")) {
      answered_ = !Tap(*button);
    }
    return;
  }
  const EndGameViewController* end = views->GetEndGameViewController();
  if (views->ActiveViewType() != ViewType::ENDGAME_VIEW || end == nullptr) {
    return;
  }
  answered_ = false;  // a later offer, in a later run, is answered anew
  const CanvasGroup* coinsPanel = end->collectedCoinsGroup.Get();
  if (claimed_ || coinsPanel == nullptr || !coinsPanel->Owner().ActiveSelf()) {
    if (!pressedAt_ && !claimed_) {
      Finish();  // nothing to claim
    }
    return;
  }
  if (coinsPanel->Alpha() < kScreenReadyAlpha) {
    return;
  }
  if (!claimCoins) {
    claimed_ = true;  // as far as this pilot goes
    Finish();
    return;
  }
  const int target = coins.TotalCoins() + coins.CollectedCoins();
  if (Button* claim = ButtonOf(*end, "ResultPanel/CollectedCoinsPanel/ClaimButton");
      claim != nullptr && !Tap(*claim)) {
    claimed_ = true;
    bankTarget_ = target;
  }
}

void ScreenPilot::NoteClaims(const ViewManager& views) {
  const EndGameViewController* end = views.GetEndGameViewController();
  const bool onResult = views.ActiveViewType() == ViewType::ENDGAME_VIEW && end != nullptr;
  const bool offered = onResult && end->HasUnclaimedCoins();
  // Noted once the claim's handler has run: the kill gate holds the save to every claim noted.
  if (coinsOffered_ && !offered && onResult && claimLog != nullptr) {
    if (const ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      *claimLog << R"({"claimed":)" << services->GetCoinManager().CollectedCoins() << "}\n"
                << std::flush;
    }
  }
  coinsOffered_ = offered;
}

void ScreenPilot::Finish() {
  finished_ = true;
  if (!quitWhenDone) {
    return;
  }
  Engine& engine = GetEngine();
  if (lingerSeconds > 0.0) {
    Invoke([&engine] { engine.RequestQuit(); }, lingerSeconds);
  } else {
    engine.RequestQuit();
  }
}

}  // namespace skyhop
