#include "ads/AdManager.h"

namespace skyhop {

void AdManager::ShowBannerAd(float delay) {
  StartRoutine([this, delay] { return CRShowAfterDelay(delay); });
}

void AdManager::ShowInterstitialAd(float delay) {
  StartRoutine([this, delay] { return CRShowAfterDelay(delay); });
}

void AdManager::ShowRewardedAd(float delay) {
  StartRoutine([this, delay] { return CRShowAfterDelay(delay); });
}

// There is no network to show anything from, so the wait is all there is.
Routine AdManager::CRShowAfterDelay(float delay) {
  co_await WaitSeconds(delay);
}

}  // namespace skyhop
