#pragma once

#include "engine/gfx/FrameImage.h"

namespace skyhop::icon {

// Turns a square render into an icon of `size` pixels: averaged down over the source pixels
// each icon pixel covers, then cut to a rounded square with smooth, transparent corners.
[[nodiscard]] FrameImage MakeIcon(const FrameImage& render, int size);

}  // namespace skyhop::icon
