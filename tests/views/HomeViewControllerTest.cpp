#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/LevelRecords.h"
#include "services/QuickSwipeSetting.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/HomeManager.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

struct Home {
  GameHarness harness;
  HomeViewController* view = nullptr;

  explicit Home(void (*prepare)(KeyValueStore&) = nullptr) {
    if (prepare != nullptr) {
      prepare(harness.GetEngine().Store());
    }
    harness.Load("Home");
    harness.RunSeconds(1.1);  // everything popped and slid in
    view = ViewManager::Instance(harness.GetEngine())->GetHomeViewController();
  }
  void Tap(const char* path) { testing_support::TapButton(harness, *view, path); }
  [[nodiscard]] bool Shown(const Ref<RectTransform>& element) const {
    return element->Owner().ActiveSelf();
  }
};

TEST(HomeViewTest, AFirstRunReadsLevelOneAndStoresIt) {
  Home home;
  EXPECT_EQ(home.view->currentLevelText->Text(), "LEVEL: 1");
  EXPECT_EQ(home.harness.GetEngine().Store().GetInt(StoreKeys::PPK_SAVED_LEVEL, 0), 1);
  EXPECT_EQ(home.view->totalCoinsText->Text(), "0");
}

TEST(HomeViewTest, AStoredLevelOutOfRangeShowsTheFirstLevelAndIsSaidOnce) {
  const LogSink log;
  Home home([](KeyValueStore& store) { store.SetInt(StoreKeys::PPK_SAVED_LEVEL, -5); });
  EXPECT_EQ(home.view->currentLevelText->Text(), "LEVEL: 1");
  home.harness.Load("Home");  // back home again
  home.harness.RunSeconds(1.1);
  EXPECT_EQ(log.CountContaining("-5"), 1U) << log.Text();
}

TEST(HomeViewTest, TheSettingButtonFoldsTheSwitchesOutAndBackEachBehindTheOneBelow) {
  Home home;
  const auto x = [](const Ref<RectTransform>& panel) { return panel->AnchoredPosition().x; };
  home.Tap("BottomPanel/SettingButton");
  EXPECT_EQ(home.view->settingButtonTurn, -1);
  home.harness.RunSeconds(0.04);
  EXPECT_GT(x(home.view->soundButtonsTrans), HomeViewController::kFoldedInX);
  EXPECT_FLOAT_EQ(x(home.view->musicButtonsTrans), HomeViewController::kFoldedInX);
  home.harness.RunSeconds(0.08);
  EXPECT_GT(x(home.view->musicButtonsTrans), HomeViewController::kFoldedInX);
  EXPECT_FLOAT_EQ(x(home.view->quickSwipeButtonsTrans), HomeViewController::kFoldedInX);
  home.harness.RunSeconds(0.7);
  for (const Ref<RectTransform>& panel :
       {home.view->soundButtonsTrans, home.view->musicButtonsTrans,
        home.view->quickSwipeButtonsTrans}) {
    EXPECT_NEAR(x(panel), 0.0F, 0.5F) << panel->Owner().Name();
  }
  home.Tap("BottomPanel/SettingButton");
  home.harness.RunSeconds(0.8);
  EXPECT_EQ(home.view->settingButtonTurn, 1);
  for (const Ref<RectTransform>& panel :
       {home.view->soundButtonsTrans, home.view->musicButtonsTrans,
        home.view->quickSwipeButtonsTrans}) {
    EXPECT_NEAR(x(panel), -200.0F, 0.5F) << panel->Owner().Name();
  }
}

// Quick swipes are off on a fresh save; the switch turns them on and the save keeps it for the
// next start.
TEST(HomeViewTest, TheQuickSwipeSwitchStartsOffAndATapTurnsItOnInTheSave) {
  Home home;
  EXPECT_TRUE(home.Shown(home.view->quickSwipeOffButtonTrans));
  EXPECT_FALSE(home.Shown(home.view->quickSwipeOnButtonTrans));
  home.Tap("BottomPanel/SettingButton");
  home.harness.RunSeconds(0.8);
  home.Tap("BottomPanel/QuickSwipeButtons/QuickSwipeOffButton");
  EXPECT_TRUE(home.Shown(home.view->quickSwipeOnButtonTrans));
  EXPECT_FALSE(home.Shown(home.view->quickSwipeOffButtonTrans));
  home.harness.RunFrames(1);
  const KeyValueStore reopened(home.harness.DataDir());
  EXPECT_TRUE(QuickSwipeSetting::IsOn(reopened));
  home.Tap("BottomPanel/QuickSwipeButtons/QuickSwipeOnButton");
  EXPECT_FALSE(QuickSwipeSetting::IsOn(home.harness.GetEngine().Store()));
  EXPECT_TRUE(home.Shown(home.view->quickSwipeOffButtonTrans));
}

TEST(HomeViewTest, AStoredQuickSwipeShowsItsOnSwitch) {
  Home home([](KeyValueStore& store) { QuickSwipeSetting::Set(store, true); });
  EXPECT_TRUE(home.Shown(home.view->quickSwipeOnButtonTrans));
  EXPECT_FALSE(home.Shown(home.view->quickSwipeOffButtonTrans));
}

TEST(HomeViewTest, WithSoundOffTheOffButtonShowsAndATapSwitchesSoundOnAndStoresIt) {
  Home home([](KeyValueStore& store) { store.SetInt(StoreKeys::PPK_SOUND, 0); });
  ASSERT_TRUE(ServicesManager::Instance(home.harness.GetEngine())->GetSoundManager().IsSoundOff());
  EXPECT_TRUE(home.Shown(home.view->soundOffButtonTrans));
  EXPECT_FALSE(home.Shown(home.view->soundOnButtonTrans));
  home.Tap("BottomPanel/SettingButton");
  home.harness.RunSeconds(0.7);
  home.Tap("BottomPanel/SoundButtons/SoundOffButton");
  EXPECT_FALSE(ServicesManager::Instance(home.harness.GetEngine())->GetSoundManager().IsSoundOff());
  EXPECT_TRUE(home.Shown(home.view->soundOnButtonTrans));
  EXPECT_FALSE(home.Shown(home.view->soundOffButtonTrans));
  EXPECT_NE(home.harness.GetEngine().Store().GetInt(StoreKeys::PPK_SOUND, -1), 0);
}

TEST(HomeViewTest, EveryButtonClicksAndRemoveAdsChangesNothingButItsNote) {
  Home home;
  testing_support::SoundCounter clicks(home.harness.GetEngine(), &EffectClips::button);
  home.Tap("BottomPanel/RemoveAdsButton");
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_TRUE(home.Shown(home.view->noAdsNoteTrans));
  EXPECT_EQ(ViewManager::Instance(home.harness.GetEngine())->ActiveViewType(), ViewType::HOME_VIEW);
  home.harness.RunSeconds(3.0);
  EXPECT_FALSE(home.Shown(home.view->noAdsNoteTrans));
  home.Tap("BottomPanel/SettingButton");
  EXPECT_EQ(clicks.Count(), 2);
}

// A stored selection the player could not have made (past the roster, or a character not
// bought) dresses the preview in the first character the player owns, not a locked one.
TEST(HomeViewTest, AStoredSelectionThePlayerDoesNotOwnDressesTheirFirstCharacter) {
  using Arrange = void (*)(KeyValueStore&);
  const Arrange selections[] = {
      [](KeyValueStore& store) { store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, 999); },
      [](KeyValueStore& store) { store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, 5); },
  };
  for (const Arrange arrange : selections) {
    Home home(arrange);
    const auto& roster = ServicesManager::Instance(home.harness.GetEngine())
                             ->GetCharacterContainer()
                             .CharacterInforControllers();
    const HomeManager* manager = home.harness.GetEngine().FindComponent<HomeManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->meshFilter->SharedMesh(), roster.front()->Mesh())
        << home.harness.GetEngine().Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER);
  }
}

// The leaderboard button opens the records over the menu, best level first, and its close
// brings the menu back; the home screen stays shown throughout.
TEST(HomeViewTest, TheRecordsShowTheBestLevelOfEachCharacterBestFirstAndClose) {
  Home home([](KeyValueStore& store) {
    store.SetInt(LevelRecords::KeyFor(GameHarness::Data().characters.at(0).name), 4);
    store.SetInt(LevelRecords::KeyFor(GameHarness::Data().characters.at(2).name), 9);
  });
  home.Tap("BottomPanel/LeaderboardButton");
  ASSERT_TRUE(home.Shown(home.view->recordsPanelTrans));
  EXPECT_EQ(home.view->recordRows.at(0)->Text(),
            "1.  " + GameHarness::Data().characters.at(2).name + "   LEVEL 9");
  EXPECT_EQ(home.view->recordRows.at(1)->Text(),
            "2.  " + GameHarness::Data().characters.at(0).name + "   LEVEL 4");
  EXPECT_EQ(home.view->recordRows.at(2)->Text(), "");
  home.Tap("RecordsPanel/Card/CloseButton");
  EXPECT_FALSE(home.Shown(home.view->recordsPanelTrans));
  EXPECT_EQ(ViewManager::Instance(home.harness.GetEngine())->ActiveViewType(), ViewType::HOME_VIEW);
}

}  // namespace
}  // namespace skyhop
