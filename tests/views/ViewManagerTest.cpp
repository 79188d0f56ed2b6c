#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"
#include "views/EndGameViewController.h"
#include "views/IngameViewController.h"
#include "views/ReviveViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

TEST(ViewManagerTest, MakesTheSixScreensOnceBelowItsOneAuthoredChild) {
  GameHarness harness;
  harness.Load("Home");
  ViewManager* views = ViewManager::Instance(harness.GetEngine());
  ASSERT_NE(views, nullptr);
  const GameObject& owner = views->Owner();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
    names.push_back(owner.Child(i).Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Templates", "HomeView", "LoadingView", "IngameView",
                                             "ReviveView", "EndGameView", "CharacterView"}));
  for (std::size_t i = 1; i < owner.ChildCount(); ++i) {
    EXPECT_FALSE(owner.Child(i).ActiveSelf()) << names[i] << " starts closed";
  }
}

TEST(ViewManagerTest, TheFirstManagerAndItsScreensOutliveSceneLoads) {
  GameHarness harness;
  harness.Load("Home");
  ViewManager* first = ViewManager::Instance(harness.GetEngine());
  IngameViewController* hud = first->GetIngameViewController();
  ASSERT_EQ(harness.GetEngine().Scenes().LoadScene("Ingame"), SceneLoadStatus::Scheduled);
  harness.RunFrames(3);
  EXPECT_EQ(ViewManager::Instance(harness.GetEngine()), first);
  EXPECT_EQ(first->GetIngameViewController(), hud);
  EXPECT_EQ(harness.GetEngine().Objects().FindComponents<ViewManager>().size(), 1U)
      << "the scene's own copy removed itself";
  EXPECT_TRUE(hud->Owner().ActiveSelf()) << "the level start showed the heads-up display";
}

TEST(ViewManagerTest, AKindWithoutAScreenClosesTheShownOneAndShowsNothing) {
  GameHarness harness;
  harness.Load("Ingame");
  harness.RunFrames(2);
  ViewManager& views = *ViewManager::Instance(harness.GetEngine());
  ASSERT_EQ(views.ActiveViewType(), ViewType::INGAME_VIEW);
  views.OnShowView(ViewType::DAILY_REWARD_VIEW);
  EXPECT_FALSE(views.GetIngameViewController()->Owner().ActiveSelf());
  EXPECT_EQ(views.ActiveViewType(), ViewType::INGAME_VIEW);
  views.OnShowView(static_cast<ViewType>(8));
  views.OnShowView(ViewType::REVIVE_VIEW);
  EXPECT_TRUE(views.GetReviveViewController()->Owner().ActiveSelf());
  EXPECT_EQ(views.ActiveViewType(), ViewType::REVIVE_VIEW);
}

TEST(ViewManagerTest, ShowingTheShownScreenAgainRestartsItsEntryFromTheClosedLayout) {
  GameHarness harness;
  harness.Load("Ingame");
  harness.RunFrames(2);
  ViewManager& views = *ViewManager::Instance(harness.GetEngine());
  views.OnShowView(ViewType::ENDGAME_VIEW);
  harness.RunSeconds(1.0);
  EndGameViewController& end = *views.GetEndGameViewController();
  ASSERT_EQ(end.topPanelTrans->AnchoredPosition().y, 0.0F);
  views.OnShowView(ViewType::ENDGAME_VIEW);
  EXPECT_TRUE(end.Owner().ActiveSelf());
  EXPECT_GT(end.topPanelTrans->AnchoredPosition().y, 200.0F)
      << "closed to its hidden height, then sliding in again";
  EXPECT_LT(end.mainButtonsPanelTrans->LocalScale().x, 0.5F);
  harness.RunSeconds(1.0);
  EXPECT_EQ(end.topPanelTrans->AnchoredPosition().y, 0.0F);
}

}  // namespace
}  // namespace skyhop
