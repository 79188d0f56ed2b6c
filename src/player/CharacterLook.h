#pragma once

#include <memory>

#include "services/CharacterBody.h"

namespace skyhop {

class Material;

// What a playable character looks like: the body (its mesh built when first worn) and the
// material it is drawn with (both shared; the player draws with its own copy of the material).
struct CharacterLook {
  std::shared_ptr<CharacterBody> body;
  std::shared_ptr<Material> material;
};

}  // namespace skyhop
