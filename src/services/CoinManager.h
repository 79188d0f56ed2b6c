#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// The coins collected in the current run; no coin bank is kept yet.
class CoinManager final : public Cloneable<CoinManager> {
 public:
  // Coins collected in this run (not yet claimed into the bank).
  [[nodiscard]] int CollectedCoins() const { return collectedCoins_; }
  void SetCollectedCoins(int amount) { collectedCoins_ = amount; }
  void AddCollectedCoins(int amount) { collectedCoins_ += amount; }

 private:
  int collectedCoins_ = 0;
};

}  // namespace skyhop
