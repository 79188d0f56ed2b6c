#pragma once

#include <memory>

namespace skyhop {

class Material;
struct Mesh;

// What a playable character looks like: the body's mesh and the material it is drawn with
// (both shared; the player draws with its own copy of the material).
struct CharacterLook {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
};

}  // namespace skyhop
