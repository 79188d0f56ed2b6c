#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class SoundManager;

// The coin bank (kept in the save store) and the coins collected in the current run (kept in
// memory). A change to the bank is stored whole at once; the figure the views show counts up
// or down to it over a fraction of a second, run on this component's own object so the count
// outlasts the scene that started it.
class CoinManager final : public Cloneable<CoinManager> {
 public:
  static constexpr float kIncreaseSeconds = 0.25F;
  static constexpr float kRemoveSeconds = 0.15F;
  // The most the bank holds: a claim past it fills the bank to it, and a stored value outside
  // 0 to it is read as the nearer end.
  static constexpr int kMaxTotalCoins = 999'999'999;

  // Authored.
  int initialCoins = 0;
  int minRewardedCoins = 100;
  int maxRewardedCoins = 150;
  Ref<SoundManager> soundManager;  // plays the count's tick

  // The bank, read from the store every time (`initialCoins` while it has no entry).
  [[nodiscard]] int TotalCoins() const;
  // The bank as the coin labels show it: while a count runs, the figure it has reached.
  [[nodiscard]] int DisplayedTotalCoins() const;
  // Coins collected in this run (not yet claimed into the bank).
  [[nodiscard]] int CollectedCoins() const { return collectedCoins_; }

  void SetTotalCoins(int amount);
  void SetCollectedCoins(int amount) { collectedCoins_ = amount; }
  void AddCollectedCoins(int amount) { collectedCoins_ += amount; }
  // A random reward: a multiple of 5 drawn from [minRewardedCoins, maxRewardedCoins).
  [[nodiscard]] int GetRewardedCoins() const;

  // Store the new bank and save it at once, so a claim survives whatever follows the tap; the
  // labels then count to it after `delay`. Return what the bank took (a full bank takes less).
  int IncreaseTotalCoins(int amount, float delay);
  // Counts the run's coins up in memory over the following frames.
  void IncreaseCollectedCoins(int amount, float delay);
  // As IncreaseTotalCoins, taking coins; a bank short of `amount` is left as it is (false).
  bool RemoveTotalCoins(int amount, float delay);

  Routine CRIncreaseCollectedCoins(int amount, float delay);

 private:
  // Stores and saves the bank; the labels hold their figure until a count moves it.
  void StoreTotal(int total);
  void PlayRewarded() const;
  // Waits `delay`, then eases the labels' figure from where it stands to the stored bank,
  // unless a later count has taken over.
  Routine CRCountDisplay(float delay, float runTime);

  int collectedCoins_ = 0;
  // The labels' figure while a count is under way; empty when they show the bank itself.
  std::optional<int> displayed_;
  int countGeneration_ = 0;
  mutable bool reportedOutOfRange_ = false;
};

}  // namespace skyhop
