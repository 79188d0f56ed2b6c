#pragma once

#include <utility>

#include "ads/AdTypes.h"
#include "common/SharedEnums.h"
#include "run/SharedList.h"

namespace skyhop {

// The authored values of an interstitial advertisement slot, in declaration order.
struct InterstitialAdConfigurationFields {
  IngameState ingameStateWhenShowingAd = IngameState::Ingame_CompleteLevel;
  int ingameStateNumberWhenShowingAd = 3;
  float delayTimeWhenShowingAd = 2.0F;  // seconds
  SharedList<InterstitialAdType> listInterstitialAdType = MakeSharedList<InterstitialAdType>();
};

// When an interstitial advertisement would be shown. Kept for the shape of the data; the game
// shows no advertisements and nothing reads it.
class InterstitialAdConfiguration {
 public:
  // A missing network list reads as an empty one.
  explicit InterstitialAdConfiguration(InterstitialAdConfigurationFields fields = {})
      : fields_(std::move(fields)) {
    fields_.listInterstitialAdType = OrEmptyList(std::move(fields_.listInterstitialAdType));
  }

  // The run state that would count towards showing an advertisement.
  IngameState IngameStateWhenShowingAd() const { return fields_.ingameStateWhenShowingAd; }
  // How many times that state is reached between two advertisements.
  int IngameStateNumberWhenShowingAd() const { return fields_.ingameStateNumberWhenShowingAd; }
  // Seconds between reaching the state and showing the advertisement.
  float DelayTimeWhenShowingAd() const { return fields_.delayTimeWhenShowingAd; }
  // The ad networks to ask, in order.
  const SharedList<InterstitialAdType>& ListInterstitialAdType() const {
    return fields_.listInterstitialAdType;
  }

 private:
  InterstitialAdConfigurationFields fields_;
};

}  // namespace skyhop
