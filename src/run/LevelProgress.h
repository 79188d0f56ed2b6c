#pragma once

#include <optional>

namespace skyhop {

class IngameManager;
class PoolManager;

// How far through its level a run has come, as a share from 0 (the player's place on the start
// platform) to 1 (the finish line at the far end of the approach platform). Measured along the
// run from the level plan and the platforms' lengths, so it is known before the finish is laid.
// It never goes back: a fall keeps what the run had reached.
class LevelProgress {
 public:
  // Starts measuring a new run whose player stands at `startZ`.
  void Begin(float startZ);
  // Follows the player to `playerZ`; the share reached so far.
  float Follow(const IngameManager& run, const PoolManager& pools, float playerZ);
  // The finish was crossed: the whole level.
  void Complete() { reached_ = 1.0F; }
  [[nodiscard]] float Reached() const { return reached_; }
  // The share as a whole per cent, rounded down, so only the finish reads 100.
  [[nodiscard]] int ReachedPercent() const;

  // From the player's start to the finish line: half the start platform, every platform of the
  // plan and the approach platform; empty while the plan or a platform length is unknown.
  [[nodiscard]] static std::optional<float> LevelLength(const IngameManager& run,
                                                        const PoolManager& pools);

 private:
  float startZ_ = 0.0F;
  std::optional<float> length_;
  float reached_ = 0.0F;
};

}  // namespace skyhop
