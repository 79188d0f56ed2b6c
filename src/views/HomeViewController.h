#pragma once

#include "views/BaseViewController.h"

namespace skyhop {

// The home screen (the main menu). Its layout and controls arrive with its own screen; until then
// it shows nothing but keeps its place among the views.
class HomeViewController final : public Cloneable<HomeViewController, BaseViewController> {
 public:
  void OnClose() override;
};

}  // namespace skyhop
