#include "views/ViewManager.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"
#include "views/CharacterViewController.h"
#include "views/EndGameViewController.h"
#include "views/HomeViewController.h"
#include "views/IngameViewController.h"
#include "views/LoadingViewController.h"
#include "views/ReviveViewController.h"

namespace skyhop {

void ViewManager::OnCreate() {
  if (!FirstInstance<ViewManager>::Claim(*this)) {
    return;
  }
  // A screen belongs to the scene it was shown for: the next scene's first frame must not draw
  // it, and that frame comes before the next scene's managers ask for their own screen.
  sceneUnloading_ =
      Subscription<>(GetEngine().Scenes().SceneUnloading(), [this] { CloseShownView(); });
  // The authored object carries one child of its own; any other count means the screens were
  // already made below it (or the object is not what it should be), so none are made again.
  if (Owner().ChildCount() != 1) {
    return;
  }
  home_ = MakeView<HomeViewController>(homeViewControllerTemplate);
  loading_ = MakeView<LoadingViewController>(loadingViewControllerTemplate);
  ingame_ = MakeView<IngameViewController>(ingameViewControllerTemplate);
  revive_ = MakeView<ReviveViewController>(reviveViewControllerTemplate);
  endGame_ = MakeView<EndGameViewController>(endGameViewControllerTemplate);
  character_ = MakeView<CharacterViewController>(characterViewControllerTemplate);
}

template <class T>
Ref<T> ViewManager::MakeView(const Ref<GameObject>& source) {
  const GameObject* from = source.Get();
  if (from == nullptr) {
    return {};
  }
  World& world = GetEngine().Objects();
  // The glm quaternion takes w first, so this is no rotation; the clone is made at the origin and
  // then put under this manager.
  GameObject& clone =
      world.Clone(*from, glm::vec3(0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
  clone.GetTransform().SetParent(&GetTransform(), false);
  clone.SetName(from->Name());
  T* view = clone.GetComponent<T>();
  if (view != nullptr) {
    // Closing puts the new view in the state its OnShow starts from, such as hidden panel
    // positions.
    view->OnClose();
  }
  return view;
}

HomeViewController* ViewManager::GetHomeViewController() const {
  return home_.Get();
}
LoadingViewController* ViewManager::GetLoadingViewController() const {
  return loading_.Get();
}
IngameViewController* ViewManager::GetIngameViewController() const {
  return ingame_.Get();
}
ReviveViewController* ViewManager::GetReviveViewController() const {
  return revive_.Get();
}
EndGameViewController* ViewManager::GetEndGameViewController() const {
  return endGame_.Get();
}
CharacterViewController* ViewManager::GetCharacterViewController() const {
  return character_.Get();
}

BaseViewController* ViewManager::ViewOf(ViewType viewType) const {
  switch (viewType) {
    case ViewType::HOME_VIEW:
      return home_.Get();
    case ViewType::LOADING_VIEW:
      return loading_.Get();
    case ViewType::INGAME_VIEW:
      return ingame_.Get();
    case ViewType::REVIVE_VIEW:
      return revive_.Get();
    case ViewType::ENDGAME_VIEW:
      return endGame_.Get();
    case ViewType::CHARACTER_VIEW:
      return character_.Get();
    // These kinds have no screen, so they end in the null return, which OnShowView takes as
    // nothing to open.
    case ViewType::LEADERBOARD_VIEW:
    case ViewType::DAILY_REWARD_VIEW:
      break;
  }
  return nullptr;
}

void ViewManager::CloseShownView() {
  if (BaseViewController* shown = currentViewController_.Get()) {
    shown->OnClose();
  }
  currentViewController_.Reset();
  // Keys press nothing of the screen that closed; the next one names its own buttons.
  GetEngine().Ui().SetScreenButtons(nullptr, nullptr);
}

void ViewManager::OnShowView(ViewType viewType) {
  // The closed screen stays the one shown last: a kind without a screen shows nothing, and the
  // next request closes it once more.
  if (BaseViewController* shown = currentViewController_.Get()) {
    shown->OnClose();
  }
  // Keys press nothing of the screen that closed; the new one names its own buttons.
  GetEngine().Ui().SetScreenButtons(nullptr, nullptr);
  BaseViewController* view = ViewOf(viewType);
  if (view == nullptr) {
    return;
  }
  // Undoes the deactivation a view's OnClose does, before OnShow starts its animations.
  view->Owner().SetActive(true);
  view->OnShow();
  // Recorded after OnShow, so code that runs inside it still sees the previous type.
  activeViewType_ = viewType;
  currentViewController_ = view;
}

}  // namespace skyhop
