#include <vector>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/CharacterManager.h"
#include "views/CharacterViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

struct Shop {
  GameHarness harness;
  CharacterViewController* view = nullptr;
  CharacterManager* carousel = nullptr;

  explicit Shop(int bank) {
    harness.GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, bank);
    harness.Load("Character");
    harness.RunSeconds(0.9);
    view = ViewManager::Instance(harness.GetEngine())->GetCharacterViewController();
    carousel = harness.GetEngine().FindComponent<CharacterManager>();
  }
  // Makes the roster's second character (the cheapest locked one) current.
  CharacterInforController& Second() {
    CharacterInforController& second = *carousel->listCharacterInforController.at(1);
    view->UpdateCharacterInfor(second);
    return second;
  }
};

struct BankCase {
  int shortBy;
  bool accepts;
};

class UnlockButtonTest : public ::testing::TestWithParam<BankCase> {};

// The unlock button takes taps exactly when the bank covers the price at the moment the
// character became current.
TEST_P(UnlockButtonTest, AcceptsTapsExactlyWhenTheBankCoversThePrice) {
  const int price = GameHarness::Data().characters.at(1).price;
  Shop shop(price - GetParam().shortBy);
  shop.Second();
  EXPECT_TRUE(shop.view->unlockButton->Owner().ActiveSelf());
  EXPECT_FALSE(shop.view->selectButton->Owner().ActiveSelf());
  EXPECT_EQ(shop.view->charPriceText->Text(), std::to_string(price));
  EXPECT_EQ(shop.view->unlockButton->Interactable(), GetParam().accepts);
  // Coins arriving afterwards do not change it: it is decided when the character is current.
  shop.harness.GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, price + 1000);
  shop.harness.RunFrames(3);
  EXPECT_EQ(shop.view->unlockButton->Interactable(), GetParam().accepts);
}

INSTANTIATE_TEST_SUITE_P(Banks, UnlockButtonTest,
                         ::testing::Values(BankCase{1, false}, BankCase{0, true},
                                           BankCase{-1, true}));

TEST(CharacterViewTest, UnlockingSwapsInSelectAtOnceAndTheBankCountsDownAfterwards) {
  const int price = GameHarness::Data().characters.at(1).price;
  Shop shop(price);
  CharacterInforController& second = shop.Second();
  testing_support::TapButton(shop.harness, *shop.view, "BottomPanel/UnlockButton");
  EXPECT_TRUE(second.IsUnlocked());
  EXPECT_TRUE(shop.view->selectButton->Owner().ActiveSelf());
  EXPECT_FALSE(shop.view->unlockButton->Owner().ActiveSelf());
  CoinManager& coins = ServicesManager::Instance(shop.harness.GetEngine())->GetCoinManager();
  EXPECT_EQ(coins.TotalCoins(), 0);
  EXPECT_EQ(shop.view->totalCoinsText->Text(), std::to_string(price));
  shop.harness.RunSeconds(0.4);
  EXPECT_EQ(shop.view->totalCoinsText->Text(), "0");
  EXPECT_EQ(shop.harness.GetEngine().Store().GetInt(second.characterName, 0), 1);
}

// Turning to the next character while the labels still count the last price down: its button
// reads the bank as it is, and an unlock that reaches it anyway pays with nothing it lacks.
TEST(CharacterViewTest, TheNextCharacterRightAfterAPurchaseSeesTheBankLessThePrice) {
  const std::vector<CharacterDescription>& roster = GameHarness::Data().characters;
  const int first = roster.at(1).price;
  const int next = roster.at(2).price;
  // Enough for either, not for both.
  ASSERT_LT(next, first + next);
  ASSERT_GE(next, first);
  Shop shop(next);
  shop.Second();
  testing_support::TapButton(shop.harness, *shop.view, "BottomPanel/UnlockButton");
  CharacterInforController& third = *shop.carousel->listCharacterInforController.at(2);
  shop.view->UpdateCharacterInfor(third);
  EXPECT_FALSE(shop.view->unlockButton->Interactable());
  shop.view->OnClickUnlockButton();
  shop.harness.RunSeconds(1.0);
  CoinManager& coins = ServicesManager::Instance(shop.harness.GetEngine())->GetCoinManager();
  EXPECT_FALSE(third.IsUnlocked());
  EXPECT_EQ(coins.TotalCoins(), next - first);
  EXPECT_EQ(shop.view->totalCoinsText->Text(), std::to_string(next - first));
}

TEST(CharacterViewTest, SelectStoresTheIndexAndCloseLeavesItBothGoingHome) {
  Shop shop(0);
  KeyValueStore& store = shop.harness.GetEngine().Store();
  testing_support::TapButton(shop.harness, *shop.view, "TopPanel/CloseButton");
  shop.harness.RunSeconds(0.3);
  EXPECT_EQ(shop.harness.GetEngine().Scenes().ActiveSceneName(), "Loading");
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0), 0);

  Shop again(0);
  again.harness.GetEngine().Store().SetInt(
      again.carousel->listCharacterInforController.at(2)->characterName, 1);
  again.view->UpdateCharacterInfor(*again.carousel->listCharacterInforController.at(2));
  testing_support::TapButton(again.harness, *again.view, "BottomPanel/SelectButton");
  EXPECT_EQ(again.harness.GetEngine().Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0), 2);
  again.harness.RunSeconds(2.0);
  EXPECT_EQ(again.harness.GetEngine().Scenes().ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace skyhop
