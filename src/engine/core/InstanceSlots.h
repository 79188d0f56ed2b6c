#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

// The component each class reaches through its static Instance: one slot per class, held by
// the world that owns the components, so two engines in one process never reach each other's.
// A slot reads empty once its component is destroyed.
class InstanceSlots {
 public:
  template <class T>
  [[nodiscard]] T* Get() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot].Get()) : nullptr;
  }

  template <class T>
  void Set(T& component) {
    const std::size_t slot = SlotOf<T>();
    if (slot >= slots_.size()) {
      slots_.resize(slot + 1);
    }
    slots_[slot] = Ref<Component>(component);
  }

  // Empties the slot only if it still holds `component`.
  template <class T>
  void Release(const T& component) {
    const std::size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot].Get() == &component) {
      slots_[slot].Reset();
    }
  }

 private:
  // Numbers the classes in the order they first ask; the number is the same in every world.
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::vector<Ref<Component>> slots_;
};

}  // namespace skyhop
