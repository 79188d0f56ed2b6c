#include "services/CoinManager.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

int CoinManager::TotalCoins() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_TOTAL_COINS, initialCoins);
}

void CoinManager::SetTotalCoins(int amount) {
  GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, amount);
}

void CoinManager::RemoveTotalCoins(int amount, float delay) {
  StartRoutine([this, amount, delay] { return CRRemoveTotalCoins(amount, delay); });
}

Routine CoinManager::CRRemoveTotalCoins(int amount, float delay) {
  co_await WaitSeconds(delay);
  constexpr float kRunTime = 0.15F;
  float t = 0.0F;
  const int start = TotalCoins();
  const int end = start - amount;
  while (t < kRunTime) {
    t += GetEngine().Clock().DeltaTime();
    const float p = std::clamp(t / kRunTime, 0.0F, 1.0F);
    const float eased = p * (2.0F - p);
    const float value =
        static_cast<float>(start) + (static_cast<float>(end) - static_cast<float>(start)) * eased;
    SetTotalCoins(RoundToInt(value));
    co_await NextFrame();
  }
}

}  // namespace skyhop
