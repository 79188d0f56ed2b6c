#pragma once

#include <algorithm>
#include <vector>

namespace skyhop {

// The components of one kind that are active and enabled, kept in creation order (the order a
// scan of the scene would find them in). A system fills it from its components' OnEnable and
// OnDisable, so a frame pays for what it uses and not for every component in the scene.
template <class T>
class EnabledComponents {
 public:
  void Add(T& component) {
    const auto at = std::lower_bound(items_.begin(), items_.end(), &component, Earlier);
    if (at == items_.end() || *at != &component) {
      items_.insert(at, &component);
    }
  }

  void Remove(T& component) {
    const auto at = std::lower_bound(items_.begin(), items_.end(), &component, Earlier);
    if (at != items_.end() && *at == &component) {
      items_.erase(at);
    }
  }

  [[nodiscard]] const std::vector<T*>& Items() const { return items_; }
  // The earliest created, or null.
  [[nodiscard]] T* First() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  static bool Earlier(const T* a, const T* b) { return a->CreationRank() < b->CreationRank(); }

  std::vector<T*> items_;
};

}  // namespace skyhop
