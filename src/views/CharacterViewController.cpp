#include "views/CharacterViewController.h"

#include "engine/core/GameObject.h"

namespace skyhop {

void CharacterViewController::OnClose() {
  Owner().SetActive(false);
}

}  // namespace skyhop
