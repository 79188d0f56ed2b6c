#pragma once

#include "autopilot/SwipeWindow.h"

namespace skyhop {

class PlatformController;
class PoolManager;

// The run ahead as a player sees it on screen: which platform is underfoot, which one follows,
// and where their obstacles stand. Shared by the autopilot and the swipe hint.
namespace seen_run {

// A platform and the obstacles standing on it (they leave the platform's hierarchy once it has
// risen, so they are found by where they stand).
[[nodiscard]] SeenPlatform See(const PoolManager& pools, const PlatformController& platform);
// The live platform in `lane` whose length covers z, or null.
[[nodiscard]] PlatformController* PlatformAt(const PoolManager& pools, float lane, float z);
// The live platform that begins where `from` ends, preferring another lane; null while none
// has been laid.
[[nodiscard]] PlatformController* NextPlatform(const PoolManager& pools,
                                               const PlatformController& from);

}  // namespace seen_run
}  // namespace skyhop
