#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"
#include "support/PlayerTestSeam.h"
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

// The real run with its player alive but held still, so a mode runs its whole time.
class HudModeBarsTest : public testing::Test {
 protected:
  HudModeBarsTest() {
    testing_support::StartLevel(harness, true);
    PlayerTestSeam::LiveHeldStill(Player());
  }
  PlayerController& Player() { return *PlayerController::Instance(harness.GetEngine()); }

  GameHarness harness;
};

TEST_F(HudModeBarsTest, AMagnetBarDrainsHidesAndComesBackFull) {
  IngameViewController& hud = Hud(harness);
  EXPECT_FALSE(hud.magnetModePanelTrans->Owner().ActiveSelf()) << "no mode at the start";
  Player().ActiveMagnetMode();
  harness.RunSeconds(7.5);
  EXPECT_TRUE(hud.magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_NEAR(hud.magnetModeSlider->FillAmount(), 0.5F, 0.01F);
  harness.RunSeconds(7.6);
  EXPECT_FALSE(hud.magnetModePanelTrans->Owner().ActiveSelf());
  EXPECT_EQ(hud.magnetModeSlider->FillAmount(), 1.0F);
  Player().ActiveMagnetMode();
  harness.RunFrames(1);
  EXPECT_TRUE(hud.magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_NEAR(hud.magnetModeSlider->FillAmount(), 1.0F, 0.01F);
  EXPECT_FALSE(hud.shieldModePanelTrans->Owner().ActiveSelf()) << "the other bar stays hidden";
}

// Each frame, once the countdowns have stepped, a bar is shown exactly while its mode runs,
// with what is left of it, and is full again once hidden: the last frame of a mode, whose time
// may have gone below zero, already shows it gone.
struct ModeBar {
  const char* name;
  void (PlayerController::*activate)();
  bool (PlayerController::*running)() const;
  float (PlayerController::*left)() const;
  Ref<RectTransform> IngameViewController::*panel;
  Ref<Image> IngameViewController::*bar;
};

class HudModeBarFramesTest : public HudModeBarsTest, public testing::WithParamInterface<ModeBar> {};

TEST_P(HudModeBarFramesTest, EachBarMatchesItsModeEveryFrameUntilTheModeEnds) {
  const ModeBar& mode = GetParam();
  IngameViewController& hud = Hud(harness);
  PlayerController& player = Player();
  const RectTransform& panel = *(hud.*mode.panel);
  const Image& bar = *(hud.*mode.bar);
  (player.*mode.activate)();
  int frames = 0;
  bool wasRunning = true;
  while (wasRunning && frames < 60 * 20) {
    harness.RunFrames(1);
    ++frames;
    wasRunning = (player.*mode.running)();
    ASSERT_EQ(panel.Owner().ActiveInScene(), wasRunning) << "frame " << frames;
    ASSERT_EQ(bar.FillAmount(), wasRunning ? (player.*mode.left)() : 1.0F) << "frame " << frames;
  }
  EXPECT_FALSE(wasRunning) << "the mode never ended";
  harness.RunFrames(2);
  EXPECT_FALSE(panel.Owner().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, HudModeBarFramesTest,
                         testing::Values(ModeBar{"magnet", &PlayerController::ActiveMagnetMode,
                                                 &PlayerController::IsActiveMagnetMode,
                                                 &PlayerController::MagnetModeRemainingFraction,
                                                 &IngameViewController::magnetModePanelTrans,
                                                 &IngameViewController::magnetModeSlider},
                                         ModeBar{"shield", &PlayerController::ActiveShieldMode,
                                                 &PlayerController::IsActiveShieldMode,
                                                 &PlayerController::ShieldModeRemainingFraction,
                                                 &IngameViewController::shieldModePanelTrans,
                                                 &IngameViewController::shieldModeSlider}),
                         [](const testing::TestParamInfo<ModeBar>& param) {
                           return param.param.name;
                         });

TEST_F(HudModeBarsTest, ABarLeftAloneWhileTheHudIsClosedShowsItsRunningModeOnceItIsBack) {
  ViewManager& views = *ViewManager::Instance(harness.GetEngine());
  IngameViewController& hud = Hud(harness);
  Player().ActiveShieldMode();
  harness.RunSeconds(6.0);
  EXPECT_NEAR(hud.shieldModeSlider->FillAmount(), 0.4F, 0.01F);

  views.OnShowView(ViewType::REVIVE_VIEW);
  harness.RunSeconds(1.0);
  EXPECT_FALSE(hud.shieldModePanelTrans->Owner().ActiveSelf()) << "closed with the view";
  EXPECT_NEAR(hud.shieldModeSlider->FillAmount(), 0.4F, 0.01F) << "not read while closed";

  views.OnShowView(ViewType::INGAME_VIEW);
  harness.RunFrames(1);
  EXPECT_TRUE(hud.shieldModePanelTrans->Owner().ActiveInScene());
  EXPECT_NEAR(hud.shieldModeSlider->FillAmount(), 0.3F, 0.01F);
}

}  // namespace
}  // namespace skyhop
