#include "services/CoinManager.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/SoundManager.h"
#include "services/StoreKeys.h"

namespace skyhop {

int CoinManager::TotalCoins() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_TOTAL_COINS, initialCoins);
}

void CoinManager::SetTotalCoins(int amount) {
  GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, amount);
}

int CoinManager::GetRewardedCoins() const {
  return GetEngine().Rng().Range(minRewardedCoins, maxRewardedCoins) / 5 * 5;
}

void CoinManager::IncreaseTotalCoins(int amount, float delay) {
  (void)StartRoutine(CRIncreaseTotalCoins(amount, delay));
}

void CoinManager::IncreaseCollectedCoins(int amount, float delay) {
  (void)StartRoutine(CRIncreaseCollectedCoins(amount, delay));
}

void CoinManager::RemoveTotalCoins(int amount, float delay) {
  (void)StartRoutine(CRRemoveTotalCoins(amount, delay));
}

Routine CoinManager::CRIncreaseTotalCoins(int amount, float delay) {
  PlayRewarded();
  return CRCount(Counter::Total, amount, delay, kIncreaseSeconds);
}

Routine CoinManager::CRIncreaseCollectedCoins(int amount, float delay) {
  PlayRewarded();
  return CRCount(Counter::Collected, amount, delay, kIncreaseSeconds);
}

Routine CoinManager::CRRemoveTotalCoins(int amount, float delay) {
  return CRCount(Counter::Total, -amount, delay, kRemoveSeconds);
}

// Every step writes the bank through the store, and the store commits what a frame wrote at
// the end of that frame: a claim cut short by a killed program leaves the bank at the last
// frame's value, between the old and the new total, never below the old one.
Routine CoinManager::CRCount(Counter counter, int amount, float delay, float runTime) {
  co_await WaitSeconds(delay);
  const int start = Read(counter);
  const int end = start + amount;
  float t = 0.0F;
  while (t < runTime) {
    t += GetEngine().Clock().DeltaTime();
    const float p = std::clamp(t / runTime, 0.0F, 1.0F);
    const float eased = p * (2.0F - p);
    const float value =
        static_cast<float>(start) + (static_cast<float>(end) - static_cast<float>(start)) * eased;
    Write(counter, RoundToInt(value));
    co_await NextFrame();
  }
}

int CoinManager::Read(Counter counter) const {
  return counter == Counter::Total ? TotalCoins() : collectedCoins_;
}

void CoinManager::Write(Counter counter, int value) {
  if (counter == Counter::Total) {
    SetTotalCoins(value);
  } else {
    collectedCoins_ = value;
  }
}

void CoinManager::PlayRewarded() const {
  if (SoundManager* sound = soundManager.Get()) {
    sound->PlaySound(sound->Rewarded());
  }
}

}  // namespace skyhop
