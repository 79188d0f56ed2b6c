#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"
#include "services/ServicesRig.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

using testing::ElementsAre;
using testing_support::ServicesRig;

// The bank as the labels show it after each of `frames` frames.
std::vector<int> BankOver(ServicesRig& rig, int frames) {
  std::vector<int> values;
  for (int i = 0; i < frames; ++i) {
    rig.RunFrame();
    values.push_back(rig.Coins().DisplayedTotalCoins());
  }
  return values;
}

class CoinManagerTest : public testing::Test {
 protected:
  explicit CoinManagerTest(double step = 0.05) : rig_(step) {
    rig_.Build();
    rig_.RunFrame();
  }
  KeyValueStore& Store() { return rig_.GetEngine().Store(); }

  ServicesRig rig_;
};

TEST_F(CoinManagerTest, CountingAHundredUpInTwentiethsOfASecondEasesOut) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 0);
  rig_.Coins().IncreaseTotalCoins(100, 0.0F);
  rig_.RunFrame();  // the delay's one-frame wait ends and the first step runs
  EXPECT_EQ(rig_.Coins().DisplayedTotalCoins(), 36);
  EXPECT_THAT(BankOver(rig_, 4), ElementsAre(64, 84, 96, 100));
  EXPECT_THAT(BankOver(rig_, 3), ElementsAre(100, 100, 100));
}

TEST_F(CoinManagerTest, TheLabelsHoldDuringTheDelayAndTheRewardedSoundPlaysAtOnce) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 500);
  rig_.Coins().IncreaseTotalCoins(100, 0.1F);
  EXPECT_EQ(rig_.Effects().OneShotCount(), 1);
  EXPECT_EQ(rig_.Coins().TotalCoins(), 600);
  EXPECT_THAT(BankOver(rig_, 1), ElementsAre(500));
  int frames = 0;
  while (rig_.Coins().DisplayedTotalCoins() == 500 && frames++ < 10) {
    rig_.RunFrame();
  }
  EXPECT_EQ(rig_.Coins().DisplayedTotalCoins(), 536);
  EXPECT_THAT(BankOver(rig_, 4), ElementsAre(564, 584, 596, 600));
}

TEST_F(CoinManagerTest, AnIncreaseByZeroStillPlaysTheSoundAndStoresTheValue) {
  rig_.Coins().IncreaseTotalCoins(0, 0.0F);
  EXPECT_EQ(rig_.Effects().OneShotCount(), 1);
  EXPECT_TRUE(Store().HasKey(StoreKeys::PPK_TOTAL_COINS));
  EXPECT_THAT(BankOver(rig_, 6), testing::Each(0));
}

TEST_F(CoinManagerTest, WithNoStoredBankTheFirstIncreaseCountsFromTheInitialCoins) {
  rig_.Coins().initialCoins = 50;
  EXPECT_EQ(rig_.Coins().TotalCoins(), 50);
  rig_.Coins().IncreaseTotalCoins(10, 0.0F);
  BankOver(rig_, 8);
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_TOTAL_COINS, -1), 60);
}

TEST_F(CoinManagerTest, RemovingCountsDownOverAShorterRunWithoutASound) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 300);
  EXPECT_TRUE(rig_.Coins().RemoveTotalCoins(100, 0.0F));
  EXPECT_EQ(rig_.Effects().OneShotCount(), 0);
  EXPECT_EQ(rig_.Coins().TotalCoins(), 200);
  // 0.05 of 0.15 s: p = 1/3, 2/3, 1; eased 5/9, 8/9, 1.
  EXPECT_THAT(BankOver(rig_, 4), ElementsAre(244, 211, 200, 200));
}

TEST_F(CoinManagerTest, CollectedCoinsCountUpInMemoryOnlyWithTheRewardedSound) {
  rig_.Coins().SetCollectedCoins(4);
  rig_.Coins().AddCollectedCoins(1);
  rig_.Coins().IncreaseCollectedCoins(100, 0.0F);
  EXPECT_EQ(rig_.Effects().OneShotCount(), 1);
  std::vector<int> values;
  for (int i = 0; i < 5; ++i) {
    rig_.RunFrame();
    values.push_back(rig_.Coins().CollectedCoins());
  }
  EXPECT_THAT(values, ElementsAre(41, 69, 89, 101, 105));
  EXPECT_FALSE(Store().HasKey(StoreKeys::PPK_TOTAL_COINS));
}

// Overlapping changes each add to or take from the stored bank at once; the labels count from
// where they stand to the bank as it is.
TEST_F(CoinManagerTest, QuickSuccessiveChangesAddUpExactlyAndTheLabelsEndOnTheSum) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 2000);
  ASSERT_TRUE(rig_.Coins().RemoveTotalCoins(500, 0.15F));
  BankOver(rig_, 4);
  ASSERT_TRUE(rig_.Coins().RemoveTotalCoins(750, 0.15F));
  EXPECT_EQ(rig_.Coins().TotalCoins(), 750);
  rig_.Coins().IncreaseTotalCoins(40, 0.25F);
  EXPECT_EQ(rig_.Coins().TotalCoins(), 790);
  EXPECT_EQ(BankOver(rig_, 20).back(), 790);
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_TOTAL_COINS, -1), 790);
}

TEST_F(CoinManagerTest, ABankShortOfTheAmountTakesNothingAndNeverGoesBelowZero) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 449);
  EXPECT_FALSE(rig_.Coins().RemoveTotalCoins(450, 0.0F));
  EXPECT_THAT(BankOver(rig_, 12), testing::Each(449));
  EXPECT_TRUE(rig_.Coins().RemoveTotalCoins(449, 0.0F));
  EXPECT_FALSE(rig_.Coins().RemoveTotalCoins(1, 0.0F));
  EXPECT_EQ(BankOver(rig_, 12).back(), 0);
}

class CoinOvershootTest : public CoinManagerTest {
 protected:
  CoinOvershootTest() : CoinManagerTest(0.1) {}
};

TEST_F(CoinOvershootTest, ALastFramePastTheRunTimeEndsExactlyOnTheNewTotal) {
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 1000);
  rig_.Coins().IncreaseTotalCoins(150, 0.0F);
  // 0.1 s frames over 0.25 s: p = 0.4, 0.8, then 1.2 clamped to 1.
  EXPECT_THAT(BankOver(rig_, 4), ElementsAre(1096, 1144, 1150, 1150));
}

// With 0.125 s frames the first step eases to exactly 3/4 of the way, so these counts land
// on halves.
struct HalfCase {
  int start;
  int amount;
  int firstWritten;
};

class CoinHalfTest : public CoinManagerTest, public testing::WithParamInterface<HalfCase> {
 protected:
  CoinHalfTest() : CoinManagerTest(0.125) {}
};

TEST_P(CoinHalfTest, AnEasedValueExactlyHalfwayIsWrittenAsTheEvenNeighbour) {
  const HalfCase& c = GetParam();
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, c.start);
  rig_.Coins().IncreaseTotalCoins(c.amount, 0.0F);
  EXPECT_THAT(BankOver(rig_, 2), ElementsAre(c.firstWritten, c.start + c.amount));
}

INSTANTIATE_TEST_SUITE_P(Halves, CoinHalfTest,
                         testing::Values(HalfCase{11, 2, 12},    // 12.5
                                         HalfCase{12, 2, 14},    // 13.5
                                         HalfCase{0, 50, 38},    // 37.5
                                         HalfCase{0, 54, 40}));  // 40.5

// A stored bank outside what the game counts (an altered save, or one from before the top
// existed) reads as the nearer end, said once; a claim saturates at the top instead of wrapping.
struct LimitCase {
  const char* name;
  int stored;
  int claim;
  int read;
  int afterClaim;
  std::size_t lines;
};

void PrintTo(const LimitCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class CoinLimitTest : public CoinManagerTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(CoinLimitTest, TheBankStaysWithinZeroAndItsTop) {
  const LimitCase& c = GetParam();
  const LogSink log;
  Store().SetInt(StoreKeys::PPK_TOTAL_COINS, c.stored);
  EXPECT_EQ(rig_.Coins().TotalCoins(), c.read);
  EXPECT_EQ(rig_.Coins().TotalCoins(), c.read);
  EXPECT_EQ(rig_.Coins().IncreaseTotalCoins(c.claim, 0.0F), c.afterClaim - c.read);
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_TOTAL_COINS, -1), c.afterClaim);
  EXPECT_EQ(BankOver(rig_, 20).back(), c.afterClaim);
  EXPECT_EQ(log.CountContaining("coin bank"), c.lines) << log.Text();
}

constexpr int kTop = CoinManager::kMaxTotalCoins;
INSTANTIATE_TEST_SUITE_P(
    Limits, CoinLimitTest,
    testing::Values(LimitCase{"Ordinary", 1000, 60, 1000, 1060, 0},
                    LimitCase{"ClaimUpToTheTop", kTop - 60, 60, kTop - 60, kTop, 0},
                    LimitCase{"ClaimPastTheTop", kTop - 10, 60, kTop - 10, kTop, 0},
                    LimitCase{"NearTheIntegerLimit", 2147483647 - 20, 60, kTop, kTop, 1},
                    LimitCase{"Negative", -450, 60, 0, 60, 1},
                    LimitCase{"LowestInteger", -2147483647 - 1, 60, 0, 60, 1}),
    [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

// The bank is committed to the file at the claim, not at the end of the frame or the count.
TEST(CoinClaimSaveTest, AClaimIsInTheFileTheMomentItIsMade) {
  const testing_support::TempFolder folder;
  ServicesRig rig(1.0 / 60.0, folder.Path());
  rig.Build();
  rig.RunFrame();
  rig.GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, 100);
  rig.RunFrame();
  rig.Coins().IncreaseTotalCoins(80, 0.25F);
  const KeyValueStore onDisk(folder.Path());
  EXPECT_EQ(onDisk.GetInt(StoreKeys::PPK_TOTAL_COINS, -1), 180);
}

TEST(CoinRewardTest, ARewardIsAMultipleOfFiveFromTheBounds) {
  ServicesRig rig;
  rig.Build();
  rig.RunFrame();
  rig.Coins().minRewardedCoins = 100;
  rig.Coins().maxRewardedCoins = 101;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(rig.Coins().GetRewardedCoins(), 100);
  }
  rig.Coins().minRewardedCoins = 100;
  rig.Coins().maxRewardedCoins = 150;
  for (int i = 0; i < 200; ++i) {
    const int reward = rig.Coins().GetRewardedCoins();
    EXPECT_EQ(reward % 5, 0);
    EXPECT_GE(reward, 100);
    EXPECT_LE(reward, 145);
  }
}

}  // namespace
}  // namespace skyhop
