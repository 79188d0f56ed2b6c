#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace skyhop {

namespace {

// How much of the window's top edge must lie on a display for the player to reach and drag it.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;
// Smaller than this, a saved size is a mistake rather than a choice.
constexpr int kMinimumSide = 120;

int Overlap(int start, int length, int otherStart, int otherLength) {
  return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// The display under the window's top strip, if enough of the strip is on one.
const DesktopRect* DisplayUnderTop(int x, int y, int width,
                                   const std::vector<DesktopRect>& displays) {
  for (const DesktopRect& display : displays) {
    if (Overlap(x, width, display.x, display.width) >= kGrabWidth &&
        Overlap(y, kGrabHeight, display.y, display.height) >= kGrabHeight) {
      return &display;
    }
  }
  return nullptr;
}

}  // namespace

WindowPlacement ClampPlacement(const WindowPlacement& placement) {
  WindowPlacement clamped = placement;
  const auto coordinate = [](std::optional<int>& value) {
    if (value) {
      *value = std::clamp(*value, -kMaxWindowCoordinate, kMaxWindowCoordinate);
    }
  };
  coordinate(clamped.x);
  coordinate(clamped.y);
  clamped.width = std::clamp(placement.width, kMinWindowSide, kMaxWindowSide);
  clamped.height = std::clamp(placement.height, kMinWindowSide, kMaxWindowSide);
  return clamped;
}

std::optional<WindowPlacement> FitPlacement(const WindowPlacement& saved,
                                            const std::vector<DesktopRect>& displays) {
  if (displays.empty()) {
    return std::nullopt;
  }
  WindowPlacement fitted = saved;
  const DesktopRect* home = &displays.front();
  if (saved.x && saved.y) {
    const DesktopRect* under =
        DisplayUnderTop(*saved.x, *saved.y, std::max(saved.width, kMinimumSide), displays);
    if (under != nullptr) {
      home = under;
    } else {
      fitted.x.reset();
      fitted.y.reset();
    }
  } else {
    fitted.x.reset();
    fitted.y.reset();
  }
  fitted.width = std::clamp(saved.width, kMinimumSide, std::max(kMinimumSide, home->width));
  fitted.height = std::clamp(saved.height, kMinimumSide, std::max(kMinimumSide, home->height));
  return fitted;
}

}  // namespace skyhop
