#pragma once

#include <optional>

#include "engine/platform/WindowPlacement.h"

namespace skyhop {

class KeyValueStore;

// The window's placement in the save store, under the engine's own "skyhop.window." keys (the
// game's keys are its own business).
class WindowPlacementKeys {
 public:
  // The saved placement, clamped (after one error line) to what a desktop has; nothing before
  // the first save or when the size is missing.
  [[nodiscard]] static std::optional<WindowPlacement> Load(const KeyValueStore& store);
  // Writes the placement clamped the same way.
  static void Save(KeyValueStore& store, const WindowPlacement& placement);
};

}  // namespace skyhop
