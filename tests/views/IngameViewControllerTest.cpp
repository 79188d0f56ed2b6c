#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/IngameManager.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/IngameViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

IngameViewController& Hud(GameHarness& harness) {
  return *ViewManager::Instance(harness.GetEngine())->GetIngameViewController();
}

class HudLevelLabelTest : public ::testing::TestWithParam<int> {};

TEST_P(HudLevelLabelTest, ShowsTheLevelBeingPlayed) {
  GameOptions options;
  options.level = GetParam();
  GameHarness harness(1, options);
  testing_support::StartLevel(harness);
  EXPECT_EQ(Hud(harness).levelText->Text(), "Level: " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, HudLevelLabelTest, ::testing::Values(1, 12));

TEST(IngameViewControllerTest, TheLevelPillSlidesDownIntoViewWhenShown) {
  GameHarness harness;
  harness.Load("Ingame");
  harness.RunFrames(2);
  const RectTransform& pill = *Hud(harness).lelfPanelTrans;
  EXPECT_GT(pill.AnchoredPosition().y, 100.0F) << "starting from where the close left it";
  harness.RunSeconds(0.6);
  EXPECT_EQ(pill.AnchoredPosition().y, IngameViewController::kLevelPanelShownY);
}

TEST(IngameViewControllerTest, AMagnetBarDrainsHidesAndComesBackFull) {
  GameHarness harness;
  testing_support::StartLevel(harness);
  IngameViewController& hud = Hud(harness);
  EXPECT_FALSE(hud.magnetModePanelTrans->Owner().ActiveSelf()) << "no mode at the start";
  const double start = harness.GetEngine().Clock().Time();
  hud.UpdateMagnetModeActiveTime(15.0F, 15.0F);
  while (harness.GetEngine().Clock().Time() - start < 7.5 - 1e-9) {
    harness.RunFrames(1);
    const auto left = static_cast<float>(15.0 - (harness.GetEngine().Clock().Time() - start));
    hud.UpdateMagnetModeActiveTime(15.0F, left);
  }
  EXPECT_TRUE(hud.magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_NEAR(hud.magnetModeSlider->FillAmount(), 0.5F, 0.01F);
  hud.UpdateMagnetModeActiveTime(15.0F, -0.01F);
  EXPECT_EQ(hud.magnetModeSlider->FillAmount(), 0.0F) << "the last update may go below zero";
  hud.DisableMagnetModePanel();
  EXPECT_FALSE(hud.magnetModePanelTrans->Owner().ActiveSelf());
  EXPECT_EQ(hud.magnetModeSlider->FillAmount(), 1.0F);
  hud.UpdateMagnetModeActiveTime(15.0F, 15.0F);
  EXPECT_TRUE(hud.magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_EQ(hud.magnetModeSlider->FillAmount(), 1.0F);
  EXPECT_FALSE(hud.shieldModePanelTrans->Owner().ActiveSelf()) << "the other bar stays hidden";
}

TEST(IngameViewControllerTest, BarsUpdatedWhileClosedShowOnReturnOnlyInARevivedRun) {
  GameHarness harness;
  testing_support::StartLevel(harness);
  ViewManager& views = *ViewManager::Instance(harness.GetEngine());
  IngameManager& run = *IngameManager::Instance(harness.GetEngine());
  IngameViewController& hud = Hud(harness);

  views.OnShowView(ViewType::REVIVE_VIEW);
  hud.UpdateShieldModeActiveTime(10.0F, 4.0F);
  EXPECT_TRUE(hud.shieldModePanelTrans->Owner().ActiveSelf()) << "its own flag, view closed";
  EXPECT_FLOAT_EQ(hud.shieldModeSlider->FillAmount(), 0.4F);
  views.OnShowView(ViewType::INGAME_VIEW);
  EXPECT_FALSE(hud.shieldModePanelTrans->Owner().ActiveSelf()) << "a fresh run resets the bars";
  EXPECT_EQ(hud.shieldModeSlider->FillAmount(), 1.0F);

  run.SetContinueGame();  // the run is revived from here on
  views.OnShowView(ViewType::REVIVE_VIEW);
  hud.UpdateShieldModeActiveTime(10.0F, 4.0F);
  views.OnShowView(ViewType::INGAME_VIEW);
  EXPECT_TRUE(hud.shieldModePanelTrans->Owner().ActiveInScene());
  EXPECT_FLOAT_EQ(hud.shieldModeSlider->FillAmount(), 0.4F);
}

}  // namespace
}  // namespace skyhop
