#pragma once

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

namespace skyhop {

// The engine's systems and services by type (physics, UI, audio, the clock, the screen), so that
// a component finds the system it belongs to without including the engine object that owns
// them all: the engine sits on top of the systems, and includes only run downwards.
class SystemRegistry {
 public:
  // Makes `system` the one Get<T>() answers; the caller keeps it alive longer than the registry.
  template <class T>
  void Provide(T& system) {
    entries_.push_back({&kKey<T>, &system});
  }

  // The system of type T; a missing one is a programming error: one line, then abort.
  template <class T>
  [[nodiscard]] T& Get() const {
    for (const Entry& entry : entries_) {
      if (entry.key == &kKey<T>) {
        return *static_cast<T*>(entry.system);
      }
    }
    LogError(std::string("no engine system of type ") + typeid(T).name() + " was provided");
    std::abort();
  }

 private:
  // One address per type, the same in every translation unit.
  template <class T>
  static constexpr char kKey = 0;

  struct Entry {
    const char* key;
    void* system;
  };
  std::vector<Entry> entries_;  // a handful: a linear walk beats hashing
};

}  // namespace skyhop
