#pragma once

#include <memory>

namespace skyhop {

// Shared between an object and every reference to it; flips once, when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything a scene holds (objects and components): gives each one an identity that
// weak references can watch. A copy is a new identity, never a second handle on the first.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object& /*other*/) : Object() {}
  // Assigning copies nothing (each keeps its identity), so there is no self to guard against.
  Object& operator=(const Object& /*other*/) {  // NOLINT(bugprone-unhandled-self-assignment)
    return *this;
  }
  virtual ~Object() { life_->alive = false; }

  // False from the moment the object is destroyed, even while its memory still exists.
  [[nodiscard]] bool IsAlive() const { return life_->alive; }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  friend class RefBase;
  friend class CloneRemap;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace skyhop
