#pragma once

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace skyhop {

class BaseViewController;
class CharacterViewController;
class EndGameViewController;
class GameObject;
class HomeViewController;
class IngameViewController;
class LoadingViewController;
class ReviveViewController;

// Makes the game's six screens once, from their templates, and shows one at a time. It lives
// across scene loads with its screens, so a screen keeps its texts and layout between scenes;
// a view manager of a later scene removes itself and the first one stays.
class ViewManager final : public Cloneable<ViewManager> {
 public:
  Ref<GameObject> homeViewControllerTemplate;
  Ref<GameObject> loadingViewControllerTemplate;
  Ref<GameObject> ingameViewControllerTemplate;
  Ref<GameObject> reviveViewControllerTemplate;
  Ref<GameObject> endGameViewControllerTemplate;
  Ref<GameObject> characterViewControllerTemplate;

  // The one in `engine`; each engine has its own.
  [[nodiscard]] static ViewManager* Instance(Engine& engine) {
    return FirstInstance<ViewManager>::Get(engine);
  }

  // Closes the screen shown last and shows the one of `viewType`; a kind without a screen
  // shows nothing.
  void OnShowView(ViewType viewType);

  // The live screens (null before they are made, or when their template was missing).
  [[nodiscard]] HomeViewController* GetHomeViewController() const;
  [[nodiscard]] LoadingViewController* GetLoadingViewController() const;
  [[nodiscard]] IngameViewController* GetIngameViewController() const;
  [[nodiscard]] ReviveViewController* GetReviveViewController() const;
  [[nodiscard]] EndGameViewController* GetEndGameViewController() const;
  [[nodiscard]] CharacterViewController* GetCharacterViewController() const;
  // Kind of the screen shown last.
  [[nodiscard]] ViewType ActiveViewType() const { return activeViewType_; }

 protected:
  void OnCreate() override;

 private:
  // A closed clone of `source` below this manager's object, carrying a view of type T.
  template <class T>
  Ref<T> MakeView(const Ref<GameObject>& source);
  [[nodiscard]] BaseViewController* ViewOf(ViewType viewType) const;
  // Closes the screen shown last, if any, and leaves none shown.
  void CloseShownView();

  Ref<HomeViewController> home_;
  Ref<LoadingViewController> loading_;
  Ref<IngameViewController> ingame_;
  Ref<ReviveViewController> revive_;
  Ref<EndGameViewController> endGame_;
  Ref<CharacterViewController> character_;
  ViewType activeViewType_ = ViewType::HOME_VIEW;
  Ref<BaseViewController> currentViewController_;
  Subscription<> sceneUnloading_;
};

}  // namespace skyhop
