#include "views/LoadingManager.h"

#include "engine/runtime/Engine.h"
#include "views/LoadingViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// Where the loading scene leads, kept by each engine's world.
struct LoadingTarget {
  std::string scene;
};
}  // namespace

const std::string& LoadingManager::TargetScene(Engine& engine) {
  return engine.Objects().Statics().Get<LoadingTarget>().scene;
}

void LoadingManager::SetTargetScene(Engine& engine, const std::string& sceneName) {
  engine.Objects().Statics().Get<LoadingTarget>().scene = sceneName;
}

// The loading screen is up in the scene's first frame, so no frame between two scenes is bare.
void LoadingManager::OnCreate() {
  if (ViewManager* views = ViewManager::Instance(GetEngine())) {
    views->OnShowView(ViewType::LOADING_VIEW);
  }
}

void LoadingManager::Start() {
  (void)StartRoutine(CRLoading());
}

Routine LoadingManager::CRLoading() {
  float amount = 0.0F;
  do {
    co_await WaitSeconds(kStepSeconds);
    amount += kStep;
    if (ViewManager* views = ViewManager::Instance(GetEngine())) {
      if (LoadingViewController* loading = views->GetLoadingViewController()) {
        loading->SetLoadingAmount(amount);
      }
    }
  } while (amount < kLoadFrom);
  // An unknown target leaves the bar where it is: no view can ask for one.
  const auto operation = GetEngine().Scenes().LoadSceneAsync(TargetScene(GetEngine()));
  if (operation == nullptr) {
    co_return;
  }
  while (!operation->IsDone()) {
    co_await NextFrame();
  }
}

}  // namespace skyhop
