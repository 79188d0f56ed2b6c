#include "content/UiKit.h"
#include "content/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "views/CharacterViewController.h"
#include "views/HomeViewController.h"
#include "views/LoadingViewController.h"

namespace skyhop::view_layouts {

namespace {
template <class View>
GameObject& EmptyView(Engine& engine, GameObject& holder, const std::string& name,
                      ViewType viewType) {
  RectTransform& root = ui_kit::FullElement(engine, holder, name);
  root.Owner().SetActive(false);
  root.Owner().AddComponent<View>().viewType = viewType;
  return root.Owner();
}
}  // namespace

GameObject& BuildHomeView(Engine& engine, GameObject& holder) {
  return EmptyView<HomeViewController>(engine, holder, "HomeView", ViewType::HOME_VIEW);
}

GameObject& BuildLoadingView(Engine& engine, GameObject& holder) {
  return EmptyView<LoadingViewController>(engine, holder, "LoadingView", ViewType::LOADING_VIEW);
}

GameObject& BuildCharacterView(Engine& engine, GameObject& holder) {
  return EmptyView<CharacterViewController>(engine, holder, "CharacterView",
                                            ViewType::CHARACTER_VIEW);
}

}  // namespace skyhop::view_layouts
