#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run/DailyRewardConfiguration.h"

namespace skyhop {

class Button;
class Image;
class Label;
class RectTransform;

// The daily reward, on a panel over the home screen: the streak's nine days (claimed, today's
// and those still to come), today's coins and the claim, which sends them through the coin
// bank's count. One claim per local calendar day.
class DailyRewardPanel final : public Cloneable<DailyRewardPanel> {
 public:
  static constexpr float kClaimDelay = 0.25F;
  static constexpr float kPopSeconds = 0.35F;

  // How a day's tile and its coins read.
  struct DayLook {
    Color tile;
    Color ink;
  };

  // Authored: the coins of each day, in day order.
  std::vector<DailyRewardConfiguration> listDailyRewardConfig;
  // Authored: the looks of a day claimed already, of today's, and of one still to come.
  DayLook claimedLook{{0.87F, 0.96F, 0.9F, 1.0F}, {0.5F, 0.65F, 0.55F, 1.0F}};
  DayLook todayLook{{1.0F, 0.77F, 0.24F, 1.0F}, {1.0F, 1.0F, 1.0F, 1.0F}};
  DayLook laterLook{{0.93F, 0.95F, 0.97F, 1.0F}, {0.36F, 0.42F, 0.55F, 1.0F}};
  // One of each per day of the streak, in day order.
  std::vector<Ref<Image>> dayTileImages;
  std::vector<Ref<Label>> dayNameTexts;
  std::vector<Ref<Label>> dayCoinsTexts;
  std::vector<Ref<Image>> dayCoinImages;
  std::vector<Ref<Image>> dayCheckImages;
  Ref<RectTransform> cardTrans;  // pops in when the panel opens
  Ref<Label> todayCoinsText;
  Ref<Label> totalCoinsText;
  Ref<Button> claimButton;
  Ref<RectTransform> comeBackTrans;  // stands in for the claim once today's is made
  Ref<Button> closeButton;
  // Called once a claim has been made.
  std::function<void()> onClaimed;

  // Shows the panel as the streak stands today.
  void Open();
  // Hides it.
  void Close();
  [[nodiscard]] bool IsOpen() const;
  void OnClickClaimButton();
  Routine CRPopIn();

 protected:
  void Update() override;

 private:
  // Dresses the days, today's coins and the claim for where the streak stands now.
  void ShowStanding();
  [[nodiscard]] int CoinsOfDay(int dayIndex) const;
};

}  // namespace skyhop
