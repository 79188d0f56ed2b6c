#include "views/HomeViewController.h"

#include "engine/core/GameObject.h"

namespace skyhop {

void HomeViewController::OnClose() {
  Owner().SetActive(false);
}

}  // namespace skyhop
