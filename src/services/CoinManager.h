#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class SoundManager;

// The coin bank (kept in the save store) and the coins collected in the current run (kept in
// memory). Changes the player sees count up or down over a fraction of a second, run on this
// component's own object so they outlast the scene that started them.
class CoinManager final : public Cloneable<CoinManager> {
 public:
  static constexpr float kIncreaseSeconds = 0.25F;
  static constexpr float kRemoveSeconds = 0.15F;

  // Authored.
  int initialCoins = 0;
  int minRewardedCoins = 100;
  int maxRewardedCoins = 150;
  Ref<SoundManager> soundManager;  // plays the count's tick

  // The bank, read from the store every time (`initialCoins` while it has no entry).
  [[nodiscard]] int TotalCoins() const;
  // Coins collected in this run (not yet claimed into the bank).
  [[nodiscard]] int CollectedCoins() const { return collectedCoins_; }

  void SetTotalCoins(int amount);
  void SetCollectedCoins(int amount) { collectedCoins_ = amount; }
  void AddCollectedCoins(int amount) { collectedCoins_ += amount; }
  // A random reward: a multiple of 5 drawn from [minRewardedCoins, maxRewardedCoins).
  [[nodiscard]] int GetRewardedCoins() const;

  // Start a count and return at once; the value changes over the following frames.
  void IncreaseTotalCoins(int amount, float delay);
  void IncreaseCollectedCoins(int amount, float delay);
  void RemoveTotalCoins(int amount, float delay);

  Routine CRIncreaseTotalCoins(int amount, float delay);
  Routine CRIncreaseCollectedCoins(int amount, float delay);
  Routine CRRemoveTotalCoins(int amount, float delay);

 private:
  enum class Counter { Total, Collected };
  [[nodiscard]] int Read(Counter counter) const;
  void Write(Counter counter, int value);
  void PlayRewarded() const;
  // Waits `delay`, then eases the counter from its value then to that value + amount.
  Routine CRCount(Counter counter, int amount, float delay, float runTime);

  int collectedCoins_ = 0;
};

}  // namespace skyhop
