/*
 * Shows the loading view, steps its bar on a timer and only then loads the recorded target scene.
 * The bar counts timed steps, not real load progress, and targetScene has to be set before those
 * steps end.
 */
#include "views/LoadingManager.h"

#include "engine/runtime/Engine.h"
#include "views/LoadingViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

void LoadingManager::Start() {
  if (ViewManager* views = ViewManager::Instance(GetEngine())) {
    views->OnShowView(ViewType::LOADING_VIEW);
  }
  (void)StartRoutine(CRLoading());
}

Routine LoadingManager::CRLoading() {
  float amount = 0.0F;
  do {
    co_await WaitSeconds(kStepSeconds);
    // Starting from 0, the loop ends on the 48th step, near 0.96, the first value past 0.95.
    amount += kStep;
    if (ViewManager* views = ViewManager::Instance(GetEngine())) {
      if (LoadingViewController* loading = views->GetLoadingViewController()) {
        loading->SetLoadingAmount(amount);
      }
    }
  } while (amount < kLoadFrom);
  // An unknown target leaves the bar where it is: no view can ask for one.
  const auto operation = GetEngine().Scenes().LoadSceneAsync(targetScene);
  if (operation == nullptr) {
    co_return;
  }
  while (!operation->IsDone()) {
    co_await NextFrame();
  }
}

}  // namespace skyhop
