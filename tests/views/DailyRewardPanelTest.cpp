#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ScreenSizes.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/DailyRewardPanel.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SoundCounter;

constexpr std::int32_t kToday = 20600;

struct RewardHome {
  GameHarness harness;
  HomeViewController* view = nullptr;
  DailyRewardPanel* panel = nullptr;

  RewardHome() {
    harness.GetEngine().Calendar().Pin(kToday);
    harness.Load("Home");
    harness.RunSeconds(1.1);
    view = ViewManager::Instance(harness.GetEngine())->GetHomeViewController();
    panel = view->dailyRewardPanel.Get();
  }
  void Tap(const char* path) { testing_support::TapButton(harness, *view, path); }
  // The gift on the menu, then the time the panel takes to pop in.
  void OpenReward() {
    Tap("BottomPanel/RewardButton");
    harness.RunSeconds(DailyRewardPanel::kPopSeconds);
  }
  [[nodiscard]] KeyValueStore& Store() { return harness.GetEngine().Store(); }
  [[nodiscard]] int Bank() {
    return ServicesManager::Instance(harness.GetEngine())->GetCoinManager().TotalCoins();
  }
  [[nodiscard]] Button* Focused() { return harness.GetEngine().Ui().FocusedButton(); }
};

// The whole way a player takes: the gift on the menu, the claim, the count into the bank, the
// close back to the menu, with the claim kept in the save.
TEST(DailyRewardPanelTest, HomeToRewardToClaimToCloseAndBackHome) {
  RewardHome home;
  ASSERT_NE(home.panel, nullptr);
  SoundCounter clicks(home.harness.GetEngine(), &EffectClips::button);
  home.OpenReward();
  ASSERT_TRUE(home.panel->IsOpen());
  EXPECT_EQ(home.panel->todayCoinsText->Text(),
            "+" + std::to_string(home.panel->listDailyRewardConfig.at(0).CoinAmount()));
  EXPECT_EQ(home.panel->dayTileImages.at(0)->GetColor(), home.panel->todayLook.tile);
  EXPECT_EQ(home.panel->dayTileImages.at(1)->GetColor(), home.panel->laterLook.tile);
  EXPECT_EQ(home.Focused(), home.panel->claimButton.Get());
  // The menu shows through the dimmed backdrop, but a tap on it reaches nothing.
  const RectTransform& play = *home.view->playButtonTrans;
  EXPECT_EQ(home.harness.GetEngine().Ui().ButtonAt(play.ScreenRect().Center()), nullptr);

  home.Tap("DailyRewardPanel/Card/ClaimButton");
  home.harness.RunSeconds(1.0);
  EXPECT_EQ(home.Bank(), home.panel->listDailyRewardConfig.at(0).CoinAmount());
  EXPECT_EQ(home.panel->totalCoinsText->Text(), std::to_string(home.Bank()));
  EXPECT_EQ(home.Store().GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, 0), kToday);
  EXPECT_EQ(home.Store().GetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, 0), 1);
  EXPECT_FALSE(home.panel->claimButton->Owner().ActiveSelf());
  EXPECT_TRUE(home.panel->comeBackTrans->Owner().ActiveSelf());
  EXPECT_EQ(home.panel->dayTileImages.at(0)->GetColor(), home.panel->claimedLook.tile);
  EXPECT_EQ(home.Focused(), home.panel->closeButton.Get());

  home.Tap("DailyRewardPanel/Card/CloseButton");
  EXPECT_FALSE(home.panel->IsOpen());
  EXPECT_EQ(clicks.Count(), 3);
  const ViewManager* views = ViewManager::Instance(home.harness.GetEngine());
  EXPECT_EQ(views->ActiveViewType(), ViewType::HOME_VIEW);
  EXPECT_TRUE(home.view->Owner().ActiveSelf());
  EXPECT_EQ(home.Focused(), home.view->playButtonTrans->Owner().GetComponent<Button>());
}

TEST(DailyRewardPanelTest, TheClaimCountsTheBankUpWithTheCoinSound) {
  RewardHome home;
  SoundCounter rewarded(home.harness.GetEngine(), &EffectClips::rewarded);
  home.Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 1000);
  home.OpenReward();
  home.Tap("DailyRewardPanel/Card/ClaimButton");
  EXPECT_EQ(rewarded.Count(), 1);
  const int expected = 1000 + home.panel->listDailyRewardConfig.at(0).CoinAmount();
  EXPECT_EQ(home.Bank(), expected);
  home.harness.RunSeconds(DailyRewardPanel::kClaimDelay + 0.1);
  const int counting = std::stoi(home.panel->totalCoinsText->Text());
  EXPECT_GT(counting, 1000);
  EXPECT_LT(counting, expected);
  home.harness.RunSeconds(0.3);
  EXPECT_EQ(home.panel->totalCoinsText->Text(), std::to_string(expected));
}

// The day and its coins reach the save file together at the tap: a kill at any moment after
// it keeps both, and one before it keeps neither.
TEST(DailyRewardPanelTest, TheClaimedDayAndItsCoinsAreInTheSaveFileAtTheTap) {
  RewardHome home;
  home.Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 1000);
  home.OpenReward();
  home.Tap("DailyRewardPanel/Card/ClaimButton");
  const KeyValueStore onDisk(home.harness.DataDir());
  EXPECT_EQ(onDisk.GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, 0), kToday);
  EXPECT_EQ(onDisk.GetInt(StoreKeys::PPK_TOTAL_COINS, -1),
            1000 + home.panel->listDailyRewardConfig.at(0).CoinAmount());
}

// Setting the clock back a day and forward again, with the panel opened each time, pays the
// day once.
TEST(DailyRewardPanelTest, AClockSetBackAndForwardAgainPaysTheSameDayOnce) {
  RewardHome home;
  const int first = home.panel->listDailyRewardConfig.at(0).CoinAmount();
  for (int round = 0; round < 4; ++round) {
    home.harness.GetEngine().Calendar().Pin(kToday - 1);
    home.OpenReward();
    home.Tap("DailyRewardPanel/Card/CloseButton");
    home.harness.GetEngine().Calendar().Pin(kToday);
    home.OpenReward();
    home.panel->OnClickClaimButton();
    home.Tap("DailyRewardPanel/Card/CloseButton");
    home.harness.RunSeconds(0.6);
  }
  EXPECT_EQ(home.Bank(), first);
}

// Coming back the next day shows yesterday's claim ticked off and today's, larger, to claim;
// tapping claim twice the same day pays once.
TEST(DailyRewardPanelTest, TheNextDayGoesOnWithTheStreakAndPaysOncePerDay) {
  RewardHome home;
  home.Store().SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, kToday - 1);
  home.Store().SetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, 1);
  home.OpenReward();
  const int second = home.panel->listDailyRewardConfig.at(1).CoinAmount();
  EXPECT_EQ(home.panel->todayCoinsText->Text(), "+" + std::to_string(second));
  EXPECT_EQ(home.panel->dayTileImages.at(0)->GetColor(), home.panel->claimedLook.tile);
  EXPECT_EQ(home.panel->dayTileImages.at(1)->GetColor(), home.panel->todayLook.tile);
  home.Tap("DailyRewardPanel/Card/ClaimButton");
  home.panel->OnClickClaimButton();
  home.harness.RunSeconds(1.0);
  EXPECT_EQ(home.Bank(), second);
}

}  // namespace
}  // namespace skyhop

namespace skyhop {
namespace {

// The gift on the menu carries a dot while today's reward waits: gone with the claim, back the
// next day.
TEST(DailyRewardPanelTest, TheGiftCarriesABadgeWhileTodaysRewardWaits) {
  RewardHome home;
  const Ref<RectTransform> badge = home.view->rewardBadgeTrans;
  ASSERT_TRUE(badge);
  const auto shown = [&badge] { return badge->Owner().ActiveInScene(); };
  EXPECT_TRUE(shown()) << "a fresh save has a reward waiting";
  const UiRect gift = home.view->Owner()
                          .Find("BottomPanel/RewardButton")
                          ->GetComponent<RectTransform>()
                          ->ScreenRect();
  EXPECT_GT(badge->ScreenRect().Center().x, gift.Center().x) << "on the gift's right";
  EXPECT_GT(badge->ScreenRect().Center().y, gift.Center().y) << "on the gift's top";
  home.OpenReward();
  home.Tap("DailyRewardPanel/Card/ClaimButton");
  EXPECT_FALSE(shown()) << "gone at the claim";
  home.Tap("DailyRewardPanel/Card/CloseButton");
  EXPECT_FALSE(shown());
  home.harness.Load("Home");
  home.harness.RunSeconds(1.1);
  EXPECT_FALSE(shown()) << "back on the menu the same day";
  home.harness.GetEngine().Calendar().Pin(kToday + 1);
  home.harness.Load("Home");
  home.harness.RunSeconds(1.1);
  EXPECT_TRUE(shown()) << "the next day's reward waits";
}

// Once today's reward is claimed, its words stand in the claim's place inside their grey pill,
// with room at each rounded end, on a phone's screens from small to large and in landscape.
class ComeBackPillTest : public testing::TestWithParam<Screen> {};

TEST_P(ComeBackPillTest, TheWordsSitInsideThePill) {
  RewardHome home;
  home.harness.GetEngine().GetScreen() = GetParam();
  home.OpenReward();
  home.Tap("DailyRewardPanel/Card/ClaimButton");
  home.harness.RunFrames(1);
  ASSERT_TRUE(home.panel->comeBackTrans->Owner().ActiveSelf());
  const UiRect pill = home.panel->comeBackTrans->ScreenRect();
  Label& words = *home.panel->comeBackTrans->Owner().Find("Caption")->GetComponent<Label>();
  const float perUnit = Canvas::ScaleFor(
      {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
  const glm::vec2 text = words.PreferredSize() * perUnit;
  const glm::vec2 centre = words.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
  const float endRoom = pill.Size().y * 0.25F;
  EXPECT_GE(centre.x - text.x * 0.5F, pill.min.x + endRoom - 0.5F) << "past the left end";
  EXPECT_LE(centre.x + text.x * 0.5F, pill.max.x - endRoom + 0.5F) << "past the right end";
  EXPECT_LE(text.y, pill.Size().y);
  EXPECT_GE(words.FontSize() * perUnit, 14.0F) << "still readable";
}

INSTANTIATE_TEST_SUITE_P(Screens, ComeBackPillTest, testing_support::PhoneAndWindowScreens(),
                         testing_support::ScreenSizeName);

}  // namespace
}  // namespace skyhop
