#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

// The static Instance of a scene manager: the newest one wins and the older one's scene object
// is destroyed at once; the Instance reads empty as soon as the object it names is destroyed.
template <class T>
class NewestInstance {
 public:
  [[nodiscard]] static T* Get() { return instance_.Get(); }

  // Call from the manager's creation step.
  static void Claim(T& self) {
    if (T* older = instance_.Get(); older != nullptr && older != &self) {
      older->GetEngine().Destroy(older->Owner());
    }
    instance_ = &self;
  }
  // Call from the manager's destruction step: clears only if it still names this one.
  static void Release(const T& self) {
    if (instance_.Get() == &self) {
      instance_.Reset();
    }
  }

 private:
  static inline Ref<T> instance_;
};

// The static Instance of a long-lived service: the first one wins and lives across scene loads;
// a later duplicate destroys its own scene object at once.
template <class T>
class FirstInstance {
 public:
  [[nodiscard]] static T* Get() { return instance_.Get(); }

  // Call from the service's creation step; false when the caller was a duplicate and is gone.
  static bool Claim(T& self) {
    if (T* first = instance_.Get(); first != nullptr && first != &self) {
      self.GetEngine().Destroy(self.Owner());
      return false;
    }
    instance_ = &self;
    self.GetEngine().Objects().KeepAcrossLoads(self.Owner());
    return true;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace skyhop
