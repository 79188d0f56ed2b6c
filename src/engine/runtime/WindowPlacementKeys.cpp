#include "engine/runtime/WindowPlacementKeys.h"

#include "engine/store/KeyValueStore.h"

namespace skyhop {

namespace {
constexpr const char* kX = "skyhop.window.x";
constexpr const char* kY = "skyhop.window.y";
constexpr const char* kWidth = "skyhop.window.width";
constexpr const char* kHeight = "skyhop.window.height";
constexpr const char* kFullscreen = "skyhop.window.fullscreen";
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
  return placement;
}

void WindowPlacementKeys::Save(KeyValueStore& store, const WindowPlacement& placement) {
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
