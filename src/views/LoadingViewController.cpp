#include "views/LoadingViewController.h"

#include "engine/core/GameObject.h"

namespace skyhop {

void LoadingViewController::OnClose() {
  Owner().SetActive(false);
}

}  // namespace skyhop
