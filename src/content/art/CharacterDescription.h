#pragma once

#include <string>
#include <vector>

#include "content/art/CharacterPart.h"
#include "engine/core/Color.h"

namespace skyhop {

// One roster entry as the roster file gives it: the name (also its save-store key), the price,
// the carousel's tints and the parts its body is built from.
struct CharacterDescription {
  std::string name;
  int price = 0;
  Color lockedColor{0.0F, 0.0F, 0.0F, 1.0F};
  Color unlockedColor{1.0F, 1.0F, 1.0F, 1.0F};
  std::vector<CharacterPart> parts;
};

}  // namespace skyhop
