#include "services/CoinManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/SoundManager.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
// The quadratic ease-out of a count `t` seconds into `runTime`: fast at first, slowing to the
// end.
float Eased(float t, float runTime) {
  const float p = std::clamp(t / runTime, 0.0F, 1.0F);
  return p * (2.0F - p);
}

int Between(int from, int to, float eased) {
  const float value =
      static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * eased;
  return RoundToInt(value);
}
}  // namespace

int CoinManager::TotalCoins() const {
  const int stored = GetEngine().Store().GetInt(StoreKeys::PPK_TOTAL_COINS, initialCoins);
  const int usable = std::clamp(stored, 0, kMaxTotalCoins);
  if (usable != stored && !reportedOutOfRange_) {
    reportedOutOfRange_ = true;
    LogError("the coin bank in the save holds " + std::to_string(stored) +
             " coins, outside the 0 to " + std::to_string(kMaxTotalCoins) +
             " the game counts; playing with " + std::to_string(usable) +
             ", which the next claim or purchase stores");
  }
  return usable;
}

int CoinManager::DisplayedTotalCoins() const {
  return displayed_.value_or(TotalCoins());
}

void CoinManager::SetTotalCoins(int amount) {
  GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, std::clamp(amount, 0, kMaxTotalCoins));
}

int CoinManager::GetRewardedCoins() const {
  return GetEngine().Rng().Range(minRewardedCoins, maxRewardedCoins) / 5 * 5;
}

int CoinManager::IncreaseTotalCoins(int amount, float delay) {
  PlayRewarded();
  const int before = TotalCoins();
  // Widened: a bank near the top plus a large claim must not wrap.
  const auto after = static_cast<int>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(before) + std::max(amount, 0), 0, kMaxTotalCoins));
  StoreTotal(after);
  (void)StartRoutine(CRCountDisplay(delay, kIncreaseSeconds));
  return after - before;
}

void CoinManager::IncreaseCollectedCoins(int amount, float delay) {
  (void)StartRoutine(CRIncreaseCollectedCoins(amount, delay));
}

bool CoinManager::RemoveTotalCoins(int amount, float delay) {
  const int before = TotalCoins();
  if (amount < 0 || before < amount) {
    return false;
  }
  StoreTotal(before - amount);
  (void)StartRoutine(CRCountDisplay(delay, kRemoveSeconds));
  return true;
}

void CoinManager::StoreTotal(int total) {
  displayed_ = DisplayedTotalCoins();
  KeyValueStore& store = GetEngine().Store();
  store.SetInt(StoreKeys::PPK_TOTAL_COINS, total);
  // Committed now, not at the end of the frame: a kill right after the tap keeps it.
  store.Save();
}

Routine CoinManager::CRIncreaseCollectedCoins(int amount, float delay) {
  PlayRewarded();
  co_await WaitSeconds(delay);
  const int start = collectedCoins_;
  const int end = start + amount;
  for (float t = 0.0F; t < kIncreaseSeconds;) {
    t += GetEngine().Clock().DeltaTime();
    collectedCoins_ = Between(start, end, Eased(t, kIncreaseSeconds));
    co_await NextFrame();
  }
}

// Only the figure on the labels moves; the bank was stored whole when the count was started.
Routine CoinManager::CRCountDisplay(float delay, float runTime) {
  const int generation = ++countGeneration_;
  co_await WaitSeconds(delay);
  if (generation != countGeneration_) {
    co_return;  // a later change counts on from where the labels stand
  }
  const int start = DisplayedTotalCoins();
  float t = 0.0F;
  while (t < runTime) {
    t += GetEngine().Clock().DeltaTime();
    if (generation != countGeneration_) {
      co_return;
    }
    const float eased = Eased(t, runTime);
    // The last step shows the bank exactly, which a float cannot hold near the top.
    displayed_ = eased < 1.0F ? Between(start, TotalCoins(), eased) : TotalCoins();
    co_await NextFrame();
  }
  if (generation == countGeneration_) {
    displayed_.reset();
  }
}

void CoinManager::PlayRewarded() const {
  if (SoundManager* sound = soundManager.Get()) {
    sound->PlaySound(sound->Rewarded());
  }
}

}  // namespace skyhop
