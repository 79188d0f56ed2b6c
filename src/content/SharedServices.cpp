#include "content/SharedServices.h"

#include "content/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// The screens draw over everything else of a scene.
constexpr int kViewsSortOrder = 10;
}  // namespace

void AddSharedServices(Engine& engine) {
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  manager.soundManager = services.AddComponent<SoundManager>();
  manager.coinManager = services.AddComponent<CoinManager>();
  AddViewManager(engine);
}

void AddViewManager(Engine& engine) {
  // The manager makes its screens when it is created: its templates must be in place by then.
  auto batch = engine.Objects().DeferActivation();
  GameObject& views = engine.CreateObject("Views");
  views.AddComponent<Canvas>().SetSortOrder(kViewsSortOrder);
  GameObject& templates = engine.CreateObject("Templates", &views);
  templates.SetActive(false);
  auto& manager = views.AddComponent<ViewManager>();
  manager.homeViewControllerTemplate = view_layouts::BuildHomeView(engine, templates);
  manager.loadingViewControllerTemplate = view_layouts::BuildLoadingView(engine, templates);
  manager.ingameViewControllerTemplate = view_layouts::BuildIngameView(engine, templates);
  manager.reviveViewControllerTemplate = view_layouts::BuildReviveView(engine, templates);
  manager.endGameViewControllerTemplate = view_layouts::BuildEndGameView(engine, templates);
  manager.characterViewControllerTemplate = view_layouts::BuildCharacterView(engine, templates);
}

void PrepareDirectStart(Engine& engine) {
  AddSharedServices(engine);
  KeyValueStore& store = engine.Store();
  if (!store.HasKey(StoreKeys::PPK_SAVED_LEVEL)) {
    store.SetInt(StoreKeys::PPK_SAVED_LEVEL, 1);
  }
}

}  // namespace skyhop
