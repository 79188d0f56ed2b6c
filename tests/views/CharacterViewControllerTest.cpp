#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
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
  const char* caption;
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
  EXPECT_EQ(shop.view->unlockCaption->Text(), GetParam().caption);
  // Coins arriving afterwards do not change it: it is decided when the character is current.
  shop.harness.GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, price + 1000);
  shop.harness.RunFrames(3);
  EXPECT_EQ(shop.view->unlockButton->Interactable(), GetParam().accepts);
}

INSTANTIATE_TEST_SUITE_P(Banks, UnlockButtonTest,
                         ::testing::Values(BankCase{1, false, "NEED 1 MORE"},
                                           BankCase{0, true, "UNLOCK"},
                                           BankCase{-1, true, "UNLOCK"},
                                           BankCase{120, false, "NEED 120 MORE"}));

// Relative luminance and contrast as the accessibility guidelines define them.
float RelativeLuminance(Color32 c) {
  const auto channel = [](std::uint8_t value) {
    const float v = static_cast<float>(value) / 255.0F;
    return v <= 0.03928F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F);
  };
  return 0.2126F * channel(c.r) + 0.7152F * channel(c.g) + 0.0722F * channel(c.b);
}

// The colour `object` is drawn in (its last quad), laid over `under` by its alpha.
Color32 DrawnColour(const UiDrawList& list, const GameObject& object, Color32 under) {
  for (const UiDrawItem& item : list.items) {
    if (item.object == &object && item.vertexCount > 0) {
      const Color32 c = list.vertices.at(item.firstVertex + item.vertexCount - 1).color;
      const auto mix = [&](std::uint8_t top, std::uint8_t below) {
        return static_cast<std::uint8_t>(std::lround((top * c.a + below * (255 - c.a)) / 255.0F));
      };
      return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), 255};
    }
  }
  ADD_FAILURE() << object.Name() << " is not drawn";
  return under;
}

// What the short bank's unlock says must be readable at arm's length: the caption against the
// button's face at the contrast large text needs, not grey on grey.
TEST(CharacterViewTest, AShortBankStillShowsAReadableUnlock) {
  const int price = GameHarness::Data().characters.at(1).price;
  Shop shop(price - 120);
  shop.Second();
  Engine& engine = shop.harness.GetEngine();
  const UiDrawList& list =
      engine.Ui().BuildDrawList(engine.GetScreen().width, engine.GetScreen().height);
  const Color32 sky{200, 215, 250, 255};
  const Color32 face = DrawnColour(list, shop.view->unlockFace->Owner(), sky);
  const Color32 caption = DrawnColour(list, shop.view->unlockCaption->Owner(), face);
  const float lighter = std::max(RelativeLuminance(face), RelativeLuminance(caption));
  const float darker = std::min(RelativeLuminance(face), RelativeLuminance(caption));
  EXPECT_GE((lighter + 0.05F) / (darker + 0.05F), 4.5F);
}

// A tap on unlock while the bank is short: the button shakes about where it stands and comes
// back there, one soft tick sounds, and nothing is bought or turned.
TEST(CharacterViewTest, TappingAShortUnlockShakesItWithATickAndBuysNothing) {
  const int price = GameHarness::Data().characters.at(1).price;
  Shop shop(price - 120);
  CharacterInforController& second = shop.Second();
  shop.harness.RunFrames(1);
  const RectTransform& button = *shop.view->unlockButton->Owner().GetComponent<RectTransform>();
  const float restX = button.AnchoredPosition().x;
  const CharacterInforController* centred = shop.carousel->currentCharacterController.Get();
  const testing_support::SoundCounter ticks(shop.harness.GetEngine(), &EffectClips::tick);
  testing_support::TapButton(shop.harness, *shop.view, "BottomPanel/UnlockButton");
  float widest = 0.0F;
  for (int frame = 0; frame < 40; ++frame) {
    widest = std::max(widest, std::abs(button.AnchoredPosition().x - restX));
    shop.harness.RunFrames(1);
  }
  EXPECT_GT(widest, 10.0F) << "the button shook";
  EXPECT_FLOAT_EQ(button.AnchoredPosition().x, restX) << "and came to rest where it was";
  EXPECT_EQ(ticks.Count(), 1);
  EXPECT_TRUE(shop.carousel->isClickedOnButton) << "the press was the button's, not the row's";
  EXPECT_FALSE(second.IsUnlocked());
  EXPECT_EQ(ServicesManager::Instance(shop.harness.GetEngine())->GetCoinManager().TotalCoins(),
            price - 120);
  EXPECT_EQ(shop.carousel->currentCharacterController.Get(), centred);
  EXPECT_FALSE(shop.carousel->isSnaping);
}

struct ChosenCase {
  const char* name;
  int shown;
  const char* caption;
  bool takesTaps;
};

class SelectCaptionTest : public ::testing::TestWithParam<ChosenCase> {};

// The character already chosen (the stored selection, 0 here) reads SELECTED and takes no taps;
// another unlocked one offers SELECT.
TEST_P(SelectCaptionTest, TheChosenCharacterReadsSelected) {
  Shop shop(0);
  CharacterInforController& shown =
      *shop.carousel->listCharacterInforController.at(static_cast<std::size_t>(GetParam().shown));
  shop.harness.GetEngine().Store().SetInt(shown.characterName, 1);
  shop.view->UpdateCharacterInfor(shown);
  EXPECT_TRUE(shop.view->selectButton->Owner().ActiveSelf());
  EXPECT_EQ(shop.view->selectCaption->Text(), GetParam().caption);
  EXPECT_EQ(shop.view->selectButton->Interactable(), GetParam().takesTaps);
}

INSTANTIATE_TEST_SUITE_P(Characters, SelectCaptionTest,
                         ::testing::Values(ChosenCase{"TheChosenOne", 0, "SELECTED", false},
                                           ChosenCase{"AnotherUnlocked", 2, "SELECT", true}),
                         [](const ::testing::TestParamInfo<ChosenCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CharacterViewTest, TappingSelectedDoesNothing) {
  Shop shop(0);
  ASSERT_EQ(shop.view->selectCaption->Text(), "SELECTED");
  const testing_support::SoundCounter clicks(shop.harness.GetEngine(), &EffectClips::button);
  const testing_support::SoundCounter ticks(shop.harness.GetEngine(), &EffectClips::tick);
  testing_support::TapButton(shop.harness, *shop.view, "BottomPanel/SelectButton");
  shop.harness.RunSeconds(0.5);
  EXPECT_EQ(shop.harness.GetEngine().Scenes().ActiveSceneName(), "Character");
  EXPECT_EQ(clicks.Count(), 0);
  EXPECT_EQ(ticks.Count(), 0) << "nor does the carousel take it for a tap on the row";
}

TEST(CharacterViewTest, UnlockingSwapsInSelectAtOnceAndTheBankCountsDownAfterwards) {
  const int price = GameHarness::Data().characters.at(1).price;
  Shop shop(price);
  CharacterInforController& second = shop.Second();
  Random level = shop.harness.GetEngine().Rng();
  testing_support::TapButton(shop.harness, *shop.view, "BottomPanel/UnlockButton");
  std::size_t confetti = 0;
  for (const Ref<ParticleSystem>& burst : shop.carousel->unlockConfettiEffects) {
    confetti += burst->ParticleCount();
  }
  EXPECT_GT(confetti, 0U) << "a purchase is celebrated";
  EXPECT_EQ(shop.harness.GetEngine().Rng().NextU32(), level.NextU32())
      << "with draws of the cosmetic stream only";
  EXPECT_TRUE(second.IsUnlocked());
  EXPECT_TRUE(shop.view->selectButton->Owner().ActiveSelf());
  EXPECT_EQ(shop.view->selectCaption->Text(), "SELECT");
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
