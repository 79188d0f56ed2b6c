#pragma once

#include "views/BaseViewController.h"

namespace skyhop {

// The loading screen shown between two scenes. Its layout and controls arrive with its own screen;
// until then it shows nothing but keeps its place among the views.
class LoadingViewController final : public Cloneable<LoadingViewController, BaseViewController> {
 public:
  void OnClose() override;
};

}  // namespace skyhop
