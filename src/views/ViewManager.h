#pragma once

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"

namespace skyhop {

// Shows one screen of the game at a time; lives across scene loads.
class ViewManager final : public Cloneable<ViewManager> {
 public:
  [[nodiscard]] static ViewManager* Instance() { return FirstInstance<ViewManager>::Get(); }

  // Closes the screen shown last and shows the one of `viewType`.
  void OnShowView(ViewType viewType) { activeViewType_ = viewType; }
  [[nodiscard]] ViewType ActiveViewType() const { return activeViewType_; }

 protected:
  void OnCreate() override { FirstInstance<ViewManager>::Claim(*this); }

 private:
  ViewType activeViewType_ = ViewType::HOME_VIEW;
};

}  // namespace skyhop
