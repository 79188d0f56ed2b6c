/*
 * Turns the player's z into a share of the level that doesn't fall during a run. Follow tries to
 * work out the level length from the plan and the platform templates until it succeeds, then
 * raises the stored share. Begin must come first for each new run, or the old length and share
 * carry over.
 */
#include "run/LevelProgress.h"

#include <algorithm>
#include <cmath>

#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "run/IngameManager.h"
#include "run/LevelConfiguration.h"
#include "run/PlatformParamsConfiguration.h"

namespace skyhop {

namespace {
// The length of a platform of that look and size, from its template; empty when none has it.
std::optional<float> TemplateLength(const PoolManager& pools, PlatformType look,
                                    PlatformSize size) {
  for (const PlatformTemplateConfiguration& config : pools.platformTemplateConfigurations) {
    if (config.GetPlatformType() != look) {
      continue;
    }
    for (const Ref<PlatformController>& ref : config.PlatformControllerTemplates()) {
      const PlatformController* platform = ref.Get();
      if (platform != nullptr && platform->GetPlatformSize() == size) {
        return platform->HalfSize() * 2.0F;
      }
    }
  }
  return std::nullopt;
}
}  // namespace

void LevelProgress::Begin(float startZ) {
  startZ_ = startZ;
  length_.reset();
  reached_ = 0.0F;
}

float LevelProgress::Follow(const IngameManager& run, const PoolManager& pools, float playerZ) {
  if (run.IsLevelComplete()) {
    Complete();
    return reached_;
  }
  // An unknown length is tried again on the next call; once found, it is kept until Begin.
  if (!length_) {
    length_ = LevelLength(run, pools);
  }
  // With startZ_ 10 and a length of 200, a player at 60 gives 0.25, and dropping back to 40 still
  // leaves 0.25.
  if (length_ && *length_ > 0.0F) {
    const float share = std::clamp((playerZ - startZ_) / *length_, 0.0F, 1.0F);
    reached_ = std::max(reached_, share);
  }
  return reached_;
}

int LevelProgress::ReachedPercent() const {
  return static_cast<int>(std::floor(reached_ * 100.0F));
}

std::optional<float> LevelProgress::LevelLength(const IngameManager& run,
                                                const PoolManager& pools) {
  const LevelConfiguration* level = run.CurrentLevelConfigs();
  const auto& plan = run.ListPlatformParamsConfig();
  if (level == nullptr || plan.empty()) {
    return std::nullopt;
  }
  const PlatformType look = level->PlatformType();
  const std::optional<float> start = TemplateLength(pools, look, PlatformSize::HUGE);
  const std::optional<float> approach = TemplateLength(pools, look, PlatformSize::NORMAL);
  if (!start || !approach) {
    return std::nullopt;
  }
  // With a start of 40, an approach of 20 and two plan platforms of 20, this gives 20 + 20 + 40 =
  // 80.
  float length = *start * 0.5F + *approach;
  for (const auto& record : plan) {
    // One size without a template makes the whole length unknown, since skipping it would give too
    // short a sum and too high a share.
    const std::optional<float> platform = TemplateLength(pools, look, record->PlatformSize());
    if (!platform) {
      return std::nullopt;
    }
    length += *platform;
  }
  return length;
}

}  // namespace skyhop
