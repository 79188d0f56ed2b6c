#include "services/CoinManager.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
constexpr float kCountSeconds = 0.25F;
}  // namespace

int CoinManager::TotalCoins() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_TOTAL_COINS, initialCoins);
}

void CoinManager::SetTotalCoins(int amount) {
  GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, amount);
}

void CoinManager::IncreaseTotalCoins(int amount, float delay) {
  (void)StartRoutine(CRIncreaseTotalCoins(amount, delay));
}

Routine CoinManager::CRIncreaseTotalCoins(int amount, float delay) {
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Rewarded());
  }
  co_await WaitSeconds(delay);
  const int start = TotalCoins();
  const int end = start + amount;
  float elapsed = 0.0F;
  while (elapsed < kCountSeconds) {
    elapsed += GetEngine().Clock().DeltaTime();
    const float p = std::clamp(elapsed / kCountSeconds, 0.0F, 1.0F);
    const float eased = p * (2.0F - p);
    const auto startValue = static_cast<float>(start);
    SetTotalCoins(RoundToInt(startValue + (static_cast<float>(end) - startValue) * eased));
    co_await NextFrame();
  }
}

}  // namespace skyhop
