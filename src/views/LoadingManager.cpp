#include "views/LoadingManager.h"

#include "engine/runtime/Engine.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// The progress runs in small steps, so even a fast load shows the loading screen a moment.
constexpr double kStepSeconds = 0.01;
constexpr float kStep = 0.02F;
constexpr float kLoadFrom = 0.95F;
}  // namespace

void LoadingManager::Start() {
  if (ViewManager* views = ViewManager::Instance(GetEngine())) {
    views->OnShowView(ViewType::LOADING_VIEW);
  }
  (void)StartRoutine(CRLoadTargetScene());
}

Routine LoadingManager::CRLoadTargetScene() {
  float amount = 0.0F;
  do {
    co_await WaitSeconds(kStepSeconds);
    amount += kStep;
  } while (amount < kLoadFrom);
  const auto load = GetEngine().Scenes().LoadSceneAsync(targetScene);
  if (load == nullptr) {
    co_return;  // no such scene: the loading screen stays, as nothing can follow
  }
  while (!load->IsDone()) {
    co_await NextFrame();
  }
}

}  // namespace skyhop
