#pragma once

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"

namespace skyhop {

// Keeps which screen of the game is current; lives across scene loads. It draws no screen yet.
class ViewManager final : public Cloneable<ViewManager> {
 public:
  [[nodiscard]] static ViewManager* Instance() { return FirstInstance<ViewManager>::Get(); }

  // Makes `viewType` the current screen.
  void OnShowView(ViewType viewType) { activeViewType_ = viewType; }
  [[nodiscard]] ViewType ActiveViewType() const { return activeViewType_; }

 protected:
  void OnCreate() override { FirstInstance<ViewManager>::Claim(*this); }

 private:
  ViewType activeViewType_ = ViewType::HOME_VIEW;
};

}  // namespace skyhop
