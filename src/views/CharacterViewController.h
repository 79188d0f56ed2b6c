#pragma once

#include "views/BaseViewController.h"

namespace skyhop {

// The character screen over the carousel. Its layout and controls arrive with its own screen; until
// then it shows nothing but keeps its place among the views.
class CharacterViewController final
    : public Cloneable<CharacterViewController, BaseViewController> {
 public:
  void OnClose() override;
};

}  // namespace skyhop
