#pragma once

#include "engine/gfx/FrameImage.h"

namespace skyhop::icon {

// How the icon's edge is cut: a desktop icon and a phone's own icon are rounded squares with
// transparent corners; a phone that rounds or masks icons itself wants every pixel opaque.
enum class IconShape { RoundedSquare, FullSquare };

// Turns a square render into an icon of `size` pixels: averaged down over the source pixels
// each icon pixel covers, then cut to `shape`.
[[nodiscard]] FrameImage MakeIcon(const FrameImage& render, int size,
                                  IconShape shape = IconShape::RoundedSquare);

}  // namespace skyhop::icon
