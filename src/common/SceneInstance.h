#pragma once

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

// The static Instance of a scene manager: the newest one wins and the older one's scene object
// is destroyed at once; the Instance reads empty as soon as the object it names is destroyed.
// Each engine keeps its own, so a second engine in the process leaves the first one's alone.
template <class T>
class NewestInstance {
 public:
  [[nodiscard]] static T* Get(Engine& engine) {
    return engine.Objects().Instances().template Get<T>();
  }

  // Call from the manager's creation step.
  static void Claim(T& self) {
    InstanceSlots& slots = self.GetEngine().Objects().Instances();
    if (T* older = slots.template Get<T>(); older != nullptr && older != &self) {
      self.GetEngine().Destroy(older->Owner());
    }
    slots.Set(self);
  }
  // Call from the manager's destruction step: clears only if it still names this one.
  static void Release(const T& self) { self.GetEngine().Objects().Instances().Release(self); }
};

// The static Instance of a long-lived service: the first one wins and lives across scene loads;
// a later duplicate destroys its own scene object at once. Each engine keeps its own.
template <class T>
class FirstInstance {
 public:
  [[nodiscard]] static T* Get(Engine& engine) {
    return engine.Objects().Instances().template Get<T>();
  }

  // Call from the service's creation step; false when the caller was a duplicate and is gone.
  static bool Claim(T& self) {
    InstanceSlots& slots = self.GetEngine().Objects().Instances();
    if (T* first = slots.template Get<T>(); first != nullptr && first != &self) {
      self.GetEngine().Destroy(self.Owner());
      return false;
    }
    slots.Set(self);
    self.GetEngine().Objects().KeepAcrossLoads(self.Owner());
    return true;
  }
};

}  // namespace skyhop
