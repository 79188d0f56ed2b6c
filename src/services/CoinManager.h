#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// The coins collected in the current run; no coin bank is kept yet.
class CoinManager final : public Cloneable<CoinManager> {
 public:
  // The bank's value while the store holds no coin entry.
  int initialCoins = 0;

  // The bank, read from the save store every time.
  [[nodiscard]] int TotalCoins() const;
  // Coins collected in this run (not yet claimed into the bank).
  [[nodiscard]] int CollectedCoins() const { return collectedCoins_; }
  void SetCollectedCoins(int amount) { collectedCoins_ = amount; }
  void AddCollectedCoins(int amount) { collectedCoins_ += amount; }
  // Counts the bank up by `amount` over a quarter second, after `delay`; runs on this object,
  // so it finishes even when the caller's scene is gone.
  void IncreaseTotalCoins(int amount, float delay);

 private:
  void SetTotalCoins(int amount);
  Routine CRIncreaseTotalCoins(int amount, float delay);

  int collectedCoins_ = 0;
};

}  // namespace skyhop
