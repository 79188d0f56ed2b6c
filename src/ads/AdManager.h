#pragma once

#include "ads/AdTypes.h"
#include "engine/core/Component.h"

namespace skyhop {

// Where advertisements would be loaded and shown. The game shows none: loading does nothing,
// showing only waits out its delay, and no advertisement is ever ready. Nothing calls it.
class AdManager final : public Cloneable<AdManager> {
 public:
  BannerAdType bannerAdType = BannerAdType::NONE;
  InterstitialAdType interstitialAdType = InterstitialAdType::NONE;
  RewardedAdType rewardedAdType = RewardedAdType::NONE;

  void LoadBannerAd() {}
  // Waits `delay` seconds, then shows nothing.
  void ShowBannerAd(float delay);
  void HideBannerAd() {}

  void LoadInterstitialAd() {}
  [[nodiscard]] bool IsInterstitialAdReady() const { return false; }
  // Waits `delay` seconds, then shows nothing.
  void ShowInterstitialAd(float delay);

  void LoadRewardedAd() {}
  [[nodiscard]] bool IsRewardedAdReady() const { return false; }
  // Waits `delay` seconds, then shows nothing.
  void ShowRewardedAd(float delay);

 private:
  Routine CRShowAfterDelay(float delay);
};

}  // namespace skyhop
