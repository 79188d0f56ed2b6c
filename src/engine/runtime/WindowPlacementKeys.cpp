#include "engine/runtime/WindowPlacementKeys.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace skyhop {

namespace {
constexpr const char* kX = "skyhop.window.x";
constexpr const char* kY = "skyhop.window.y";
constexpr const char* kWidth = "skyhop.window.width";
constexpr const char* kHeight = "skyhop.window.height";
constexpr const char* kFullscreen = "skyhop.window.fullscreen";

// "x 40, y 30, 540x960", or "540x960" without a position.
std::string Describe(const WindowPlacement& placement) {
  std::string text;
  if (placement.x && placement.y) {
    text = "x " + std::to_string(*placement.x) + ", y " + std::to_string(*placement.y) + ", ";
  }
  return text + std::to_string(placement.width) + "x" + std::to_string(placement.height);
}
}  // namespace

std::optional<WindowPlacement> WindowPlacementKeys::Load(const KeyValueStore& store) {
  if (!store.HasKey(kWidth) || !store.HasKey(kHeight)) {
    return std::nullopt;
  }
  WindowPlacement placement;
  if (store.HasKey(kX) && store.HasKey(kY)) {
    placement.x = store.GetInt(kX);
    placement.y = store.GetInt(kY);
  }
  placement.width = store.GetInt(kWidth);
  placement.height = store.GetInt(kHeight);
  placement.fullscreen = store.GetInt(kFullscreen) != 0;
  const WindowPlacement clamped = ClampPlacement(placement);
  if (clamped != placement) {
    LogError("the window's saved place or size (" + Describe(placement) +
             ") is beyond what a desktop has; it opens at " + Describe(clamped) +
             " instead, which is saved at exit");
  }
  return clamped;
}

void WindowPlacementKeys::Save(KeyValueStore& store, const WindowPlacement& unclamped) {
  // A wrapped value read back would put the window anywhere next time.
  const WindowPlacement placement = ClampPlacement(unclamped);
  if (placement.x && placement.y) {
    store.SetInt(kX, *placement.x);
    store.SetInt(kY, *placement.y);
  } else {
    store.DeleteKey(kX);
    store.DeleteKey(kY);
  }
  store.SetInt(kWidth, placement.width);
  store.SetInt(kHeight, placement.height);
  store.SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
}

}  // namespace skyhop
