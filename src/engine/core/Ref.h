#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace skyhop {

class CloneRemap;

// Untyped part of Ref: the target and its life token. Copies made while an object tree is being
// cloned report themselves, so that references into the tree can be re-pointed to the copies.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target);
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  [[nodiscard]] Object* GetObject() const { return life_ && life_->alive ? target_ : nullptr; }
  void Reset();

 private:
  friend class CloneRemap;
  void Track();
  Object* target_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

// A weak reference to a scene object or component: reads as empty once the target is destroyed.
// This is how objects point at each other; ownership always stays with the scene.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): empty reference
  Ref(T* target) : RefBase(AsObject(target)) {}   // NOLINT(google-explicit-constructor)
  Ref(T& target) : RefBase(AsObject(&target)) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  static Object* AsObject(T* target) { return target; }
};

}  // namespace skyhop
