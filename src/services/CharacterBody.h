#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/Mesh.h"

namespace skyhop {

// A character's body mesh, built the first time something shows it: a level dresses the player
// in one character of the roster, and only the carousel shows them all.
class CharacterBody {
 public:
  using Builder = std::function<std::shared_ptr<const Mesh>()>;

  explicit CharacterBody(Builder build) : build_(std::move(build)) {}
  explicit CharacterBody(std::shared_ptr<const Mesh> built) : mesh_(std::move(built)) {}

  // The same mesh on every call; built on the first.
  [[nodiscard]] const std::shared_ptr<const Mesh>& Get();

 private:
  Builder build_;
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace skyhop
