/*
 * Answers where platforms and obstacles lie by scanning the pools' lists afresh on each call, so
 * nothing is remembered between calls. Entries that are gone or inactive in the scene are passed
 * over, and the rest are matched by position: x tells the lane, z the stretch of the run.
 * PlatformAt and NextPlatform pick a platform; See turns one into plain spans.
 */
#include "autopilot/SeenRun.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"

namespace skyhop::seen_run {

namespace {
// Platforms touch end to end; this much slack allows for float sums of their lengths.
constexpr float kTouchTolerance = 0.05F;

bool IsLive(const PlatformController* platform) {
  return platform != nullptr && platform->Owner().ActiveInScene();
}
}  // namespace

SeenPlatform See(const PoolManager& pools, const PlatformController& platform) {
  const glm::vec3 centre = platform.GetTransform().Position();
  SeenPlatform seen;
  seen.lane = centre.x;
  seen.span = {centre.z - platform.HalfSize(), centre.z + platform.HalfSize()};
  for (const Ref<ObstacleController>& ref : pools.ListObstacleController()) {
    const ObstacleController* obstacle = ref.Get();
    if (obstacle == nullptr || !obstacle->Owner().ActiveInScene()) {
      continue;
    }
    const glm::vec3 at = obstacle->GetTransform().Position();
    // The centre decides which platform an obstacle belongs to, but its full extent is recorded,
    // so a span may stick out: on a platform over 10..20, an obstacle centred at 19.5 with half
    // size 1 gives 18.5..20.5.
    if (std::abs(at.x - seen.lane) < 0.5F && at.z >= seen.span.start && at.z <= seen.span.end) {
      seen.obstacles.push_back({at.z - obstacle->HalfZSize(), at.z + obstacle->HalfZSize()});
    }
  }
  return seen;
}

PlatformController* PlatformAt(const PoolManager& pools, float lane, float z) {
  for (const Ref<PlatformController>& ref : pools.ListPlatformController()) {
    PlatformController* platform = ref.Get();
    if (!IsLive(platform)) {
      continue;
    }
    const glm::vec3 centre = platform->GetTransform().Position();
    // Both ends count, so where two platforms of a lane touch, the one listed first is returned.
    if (std::abs(centre.x - lane) < 0.5F && std::abs(z - centre.z) <= platform->HalfSize()) {
      return platform;
    }
  }
  return nullptr;
}

PlatformController* NextPlatform(const PoolManager& pools, const PlatformController& from) {
  const float end = from.GetTransform().Position().z + from.HalfSize();
  const float lane = from.GetTransform().Position().x;
  PlatformController* sameLane = nullptr;
  for (const Ref<PlatformController>& ref : pools.ListPlatformController()) {
    PlatformController* platform = ref.Get();
    if (!IsLive(platform) || platform == &from) {
      continue;
    }
    const glm::vec3 centre = platform->GetTransform().Position();
    // Compares near edge with far edge: if `from` ends at 20, a platform centred at 25 with half
    // size 5 matches, and one centred at 25.1 does not.
    if (std::abs(centre.z - platform->HalfSize() - end) > kTouchTolerance) {
      continue;
    }
    // A change of lane wins at once; a follower in the same lane is only kept in case the rest of
    // the list has none.
    if (std::abs(centre.x - lane) >= 0.5F) {
      return platform;
    }
    sameLane = platform;
  }
  return sameLane;
}

}  // namespace skyhop::seen_run
