#pragma once

#include <memory>

namespace skyhop {

class Sprite;

// Pictures the screens draw that no font holds, made once and shared. Their pixels are painted
// when first wanted (or ahead of that by a SpriteWarmUp), not at start-up.
namespace generated_images {

// The coin: a gold disc with a lighter rim and a ring in the middle.
[[nodiscard]] const std::shared_ptr<const Sprite>& CoinSprite();
// Soft white rays around a glowing centre, fading out to the edge (behind results).
[[nodiscard]] const std::shared_ptr<const Sprite>& SunburstSprite();

}  // namespace generated_images
}  // namespace skyhop
