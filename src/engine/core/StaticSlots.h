#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace skyhop {

// What a class would otherwise keep in a static member (an event everyone listens to, a name
// handed from one scene to the next), held by the world instead: one value per type, made on
// first use, so two engines in one process never hear or overwrite each other's.
class StaticSlots {
 public:
  // This world's value of type T; each caller names its own type, so no two share a value.
  template <class T>
  [[nodiscard]] T& Get() {
    std::unique_ptr<Holder>& slot = slots_[std::type_index(typeid(T))];
    if (slot == nullptr) {
      slot = std::make_unique<Typed<T>>();
    }
    return static_cast<Typed<T>&>(*slot).value;
  }

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <class T>
  struct Typed final : Holder {
    T value{};
  };

  std::unordered_map<std::type_index, std::unique_ptr<Holder>> slots_;
};

}  // namespace skyhop
