#include "autopilot/ScriptedTaps.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "views/ViewManager.h"

namespace skyhop {

void ScriptedTaps::Update() {
  Engine& engine = GetEngine();
  if (Button* button = tapping_.Get()) {
    if (!finger_.Tap(engine.Input(), *button)) {
      tapping_ = {};
      ++next_;
      waited_ = 0.0;
    }
    return;
  }
  if (next_ >= buttons.size()) {
    return;
  }
  waited_ += engine.Clock().DeltaTime();
  const ViewManager* views = ViewManager::Instance(engine);
  if (waited_ < kSettleSeconds || views == nullptr) {
    return;
  }
  if (Button* button = Finger::FindButton(views->Owner(), buttons[next_])) {
    tapping_ = *button;
    (void)finger_.Tap(engine.Input(), *button);
  }
}

}  // namespace skyhop
