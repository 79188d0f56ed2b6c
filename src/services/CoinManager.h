#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// The coins collected in the current run; no coin bank is kept yet.
class CoinManager final : public Cloneable<CoinManager> {
 public:
  // The bank's value while the store holds no coin entry.
  int initialCoins = 0;

  // Coins collected in this run (not yet claimed into the bank).
  [[nodiscard]] int CollectedCoins() const { return collectedCoins_; }
  void SetCollectedCoins(int amount) { collectedCoins_ = amount; }
  void AddCollectedCoins(int amount) { collectedCoins_ += amount; }

  // The bank, read from the save store every time.
  [[nodiscard]] int TotalCoins() const;
  // Sets the bank at once.
  void SetTotalCoins(int amount);
  // Counts the bank down by `amount` over 0.15 s, starting `delay` seconds from now.
  void RemoveTotalCoins(int amount, float delay);

 private:
  Routine CRRemoveTotalCoins(int amount, float delay);

  int collectedCoins_ = 0;
};

}  // namespace skyhop
