#pragma once

#include "engine/physics/LayerMask.h"

namespace skyhop {

// The game's collision layers, in one place: every object's layer and every query's mask
// comes from here. Every object starts on layer 0, which none of these uses.
struct GameLayers {
  static constexpr int kPlatform = 8;
  static constexpr int kObstacle = 9;
  static constexpr int kFinish = 10;
  static constexpr int kPlayer = 11;

  static constexpr LayerMask kPlatformMask = LayerMask::Of(kPlatform);
  static constexpr LayerMask kObstacleMask = LayerMask::Of(kObstacle);
  static constexpr LayerMask kFinishMask = LayerMask::Of(kFinish);
  static constexpr LayerMask kPlayerMask = LayerMask::Of(kPlayer);
  // What the player can stand on or run into.
  static constexpr LayerMask kPlayerTouches = kPlatformMask | kObstacleMask | kFinishMask;
};

}  // namespace skyhop
