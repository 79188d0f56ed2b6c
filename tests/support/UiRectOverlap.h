#pragma once

#include "engine/ui/UiRect.h"

namespace skyhop::testing_support {

// True when two rectangles share more than an edge: what the layout tests call a clash.
inline bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace skyhop::testing_support
