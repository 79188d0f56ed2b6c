/*
 * Drops the builder once it returns, so a null mesh stays null.
 */
#include "services/CharacterBody.h"

namespace skyhop {

const std::shared_ptr<const Mesh>& CharacterBody::Get() {
  if (mesh_ == nullptr && build_) {
    mesh_ = build_();
    build_ = nullptr;
  }
  return mesh_;
}

}  // namespace skyhop
