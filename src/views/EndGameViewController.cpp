#include "views/EndGameViewController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level_objects/FinishPlatformController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "services/StoredLevel.h"
#include "views/ButtonClick.h"
#include "views/IngameViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr float kFadeSeconds = 0.75F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kCoinsFadeSeconds = 0.5F;
// The coins panel comes in once the panels have settled.
constexpr float kCoinsFadeDelay = 0.75F;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* target = object.Get()) {
    target->SetActive(active);
  }
}

CoinManager* Coins(Engine& engine) {
  ServicesManager* services = ServicesManager::Instance(engine);
  return services != nullptr ? &services->GetCoinManager() : nullptr;
}

// The finish's next-level sign stands right behind the heading once the run is over, and the
// result says the same in its level chip: the sign goes for as long as the result is up.
void HideFinishSign(const Engine& engine) {
  if (const FinishPlatformController* finish = engine.FindComponent<FinishPlatformController>()) {
    if (WorldText* sign = finish->nextLevelText.Get()) {
      sign->Owner().SetActive(false);
    }
  }
}
}  // namespace

void EndGameViewController::OnShow() {
  if (CanvasGroup* group = mainGroup.Get()) {
    FadeInGroup(*group, kFadeSeconds, 0.0F);
  }
  if (RectTransform* top = topPanelTrans.Get()) {
    const glm::vec2 from = top->AnchoredPosition();
    MovePanel(*top, from, {from.x, 0.0F}, kSlideSeconds);
  }
  if (RectTransform* result = resultPanelTrans.Get()) {
    const glm::vec2 from = result->AnchoredPosition();
    MovePanel(*result, from, {0.0F, from.y}, kSlideSeconds);
  }
  if (RectTransform* bottom = bottonPanelTrans.Get()) {
    const glm::vec2 from = bottom->AnchoredPosition();
    MovePanel(*bottom, from, {from.x, 0.0F}, kSlideSeconds);
  }
  if (RectTransform* buttons = mainButtonsPanelTrans.Get()) {
    ScalePanel(*buttons, {0.0F, 0.0F}, {1.0F, 1.0F}, kSlideSeconds);
  }
  (void)StartRoutine(CRSpinSunburst());
  HideFinishSign(GetEngine());

  const IngameManager* run = IngameManager::Instance(GetEngine());
  ShowResult(run != nullptr && run->GetIngameState() == IngameState::Ingame_CompleteLevel);

  const CoinManager* coins = Coins(GetEngine());
  CanvasGroup* coinsGroup = collectedCoinsGroup.Get();
  if (coins != nullptr && coins->CollectedCoins() >= 1) {
    if (coinsGroup != nullptr) {
      coinsGroup->Owner().SetActive(true);
      FadeInGroup(*coinsGroup, kCoinsFadeSeconds, kCoinsFadeDelay);
    }
    // A run with coins to claim turns the rays twice as fast.
    (void)StartRoutine(CRSpinSunburst());
  } else if (coinsGroup != nullptr) {
    coinsGroup->Owner().SetActive(false);
  }

  if (Label* level = currentLevelText.Get()) {
    level->SetText("Level: " + std::to_string(StoredLevel::Read(GetEngine().Store())));
  }
  NameButtons();
  Update();
}

void EndGameViewController::NameButtons() {
  Button* main = nullptr;
  if (HasUnclaimedCoins()) {
    main = claimButton.Get();
  } else {
    for (const Ref<GameObject>& play : {nextLevelButtonTrans, replayLevelButtonTrans}) {
      if (const GameObject* shown = play.Get(); shown != nullptr && shown->ActiveSelf()) {
        main = shown->GetComponent<Button>();
      }
    }
  }
  NameScreenButtons(main, homeButton.Get());
}

void EndGameViewController::ShowResult(bool completed) const {
  SetActive(levelCompletedTextTrans, completed);
  SetActive(levelFailedTextTrans, !completed);
  SetActive(nextLevelButtonTrans, completed);
  SetActive(replayLevelButtonTrans, !completed);
  const ViewManager* views = ViewManager::Instance(GetEngine());
  const IngameViewController* hud = views != nullptr ? views->GetIngameViewController() : nullptr;
  if (Label* progress = levelProgressText.Get(); progress != nullptr && hud != nullptr) {
    progress->SetText(std::to_string(hud->Progress().ReachedPercent()) + "% COMPLETE");
  }
}

void EndGameViewController::OnClose() {
  if (CanvasGroup* group = mainGroup.Get()) {
    group->SetAlpha(0.0F);
  }
  if (CanvasGroup* group = collectedCoinsGroup.Get()) {
    group->SetAlpha(0.0F);
  }
  if (RectTransform* top = topPanelTrans.Get()) {
    top->SetAnchoredPosition({top->AnchoredPosition().x, kTopPanelHiddenY});
  }
  if (RectTransform* result = resultPanelTrans.Get()) {
    result->SetAnchoredPosition({kResultPanelHiddenX, result->AnchoredPosition().y});
  }
  if (RectTransform* bottom = bottonPanelTrans.Get()) {
    bottom->SetAnchoredPosition({bottom->AnchoredPosition().x, kBottomPanelHiddenY});
  }
  if (RectTransform* buttons = mainButtonsPanelTrans.Get()) {
    buttons->SetLocalScale(glm::vec3(0.0F));
  }
  Owner().SetActive(false);
}

void EndGameViewController::Update() {
  const CoinManager* coins = Coins(GetEngine());
  if (coins == nullptr) {
    return;
  }
  if (Label* total = totalCoinsText.Get()) {
    total->SetText(std::to_string(coins->DisplayedTotalCoins()));
  }
  if (Label* collected = collectedCoinsText.Get()) {
    collected->SetText(std::to_string(coins->CollectedCoins()));
  }
}

Routine EndGameViewController::CRSpinSunburst() {
  while (Owner().ActiveInScene()) {
    if (RectTransform* sunburst = sunbrustImageTrans.Get()) {
      Transform& turn = sunburst->GetTransform();
      glm::vec3 euler = turn.LocalEulerAngles();
      euler.z += kSunburstDegreesPerSecond * GetEngine().Clock().DeltaTime();
      turn.SetLocalEulerAngles(euler);
    }
    co_await NextFrame();
  }
}

void EndGameViewController::OnClickClaimButton() {
  PlayButtonClick(GetEngine());
  ClaimCoins();
}

bool EndGameViewController::HasUnclaimedCoins() const {
  const CanvasGroup* group = collectedCoinsGroup.Get();
  return group != nullptr && group->Owner().ActiveSelf();
}

void EndGameViewController::ClaimCoins() {
  if (CoinManager* coins = Coins(GetEngine())) {
    coins->IncreaseTotalCoins(coins->CollectedCoins(), kClaimDelay);
  }
  if (CanvasGroup* group = collectedCoinsGroup.Get()) {
    group->Owner().SetActive(false);
  }
  NameButtons();
}

// Coins the player collected are never thrown away: whichever way the result is left, what is
// still unclaimed goes into the bank first, once.
void EndGameViewController::LeaveFor(const char* scene) {
  PlayButtonClick(GetEngine());
  if (HasUnclaimedCoins()) {
    ClaimCoins();
  }
  LoadScene(scene, kSceneChangeDelay);
}

void EndGameViewController::OnClickDoubleCoinButton() {
  PlayButtonClick(GetEngine());
  SetActive(doubleCoinButtonTrans, false);
}

void EndGameViewController::OnClickPlayButton() {
  LeaveFor("Ingame");
}

void EndGameViewController::OnClickCharacterButton() {
  LeaveFor("Character");
}

void EndGameViewController::OnClickHomeButton() {
  LeaveFor("Home");
}

}  // namespace skyhop
