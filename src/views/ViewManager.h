#pragma once

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"

namespace skyhop {

// Keeps which screen of the game is current; lives across scene loads. It draws no screen yet.
class ViewManager final : public Cloneable<ViewManager> {
 public:
  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static ViewManager* Instance(Engine& engine) {
    return FirstInstance<ViewManager>::Get(engine);
  }

  // Makes `viewType` the current screen.
  void OnShowView(ViewType viewType) { activeViewType_ = viewType; }
  [[nodiscard]] ViewType ActiveViewType() const { return activeViewType_; }

 protected:
  void OnCreate() override { FirstInstance<ViewManager>::Claim(*this); }

 private:
  ViewType activeViewType_ = ViewType::HOME_VIEW;
};

}  // namespace skyhop
