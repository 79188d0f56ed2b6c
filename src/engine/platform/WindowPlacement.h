#pragma once

#include <optional>
#include <vector>

namespace skyhop {

// A rectangle of the desktop, in points.
struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where the window was and how big, kept between starts. The rectangle is the windowed one
// even while full screen, so leaving full screen after a restart lands where the player left it.
struct WindowPlacement {
  std::optional<int> x;  // no position: the window manager (or the centre) decides
  std::optional<int> y;
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// What a desktop can address: window positions are 16-bit on X11, and no desktop is larger.
inline constexpr int kMaxWindowCoordinate = 32767;
// The window sizes the game opens, in points.
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 16384;

// A placement held to those ranges, so no sum of a position and a size can wrap.
[[nodiscard]] WindowPlacement ClampPlacement(const WindowPlacement& placement);

// A saved placement made safe for the displays there are now: a position that would leave too
// little of the window's top on any display to grab it is dropped, and the size is shrunk to
// the display it lands on (keeping at least a small window). Nothing when there are no displays.
[[nodiscard]] std::optional<WindowPlacement> FitPlacement(const WindowPlacement& saved,
                                                          const std::vector<DesktopRect>& displays);

}  // namespace skyhop
