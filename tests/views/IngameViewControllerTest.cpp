#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "autopilot/ToolOptions.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/LevelProgress.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/PlayerTestSeam.h"
#include "support/ViewTesting.h"
#include "views/EndGameViewController.h"
#include "views/IngameViewController.h"
#include "views/SwipeHint.h"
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

// What the HUD showed, frame by frame, over one run of level 1 played by the autopilot.
struct HudRun {
  bool completed = false;
  bool counterAlwaysFollowed = true;
  bool popped = false;
  bool barNeverFellBack = true;
  float barAtTheEnd = 0.0F;
  std::optional<float> measuredLength;
  float startToFinish = 0.0F;
  int goFramesAtTheStartOfPlay = 0;
  int goShown = 0;
  int hintFrames = 0;
  int hopsTaught = 0;
  int hopsStartedUnderTheHint = 0;
  int hintFramesAfterTeaching = 0;
};

// `stored` goes into the save's taught key before the run (nothing for none).
HudRun PlayLevelOne(const std::variant<std::monostate, int, std::string>& stored) {
  GameHarness harness(3, GameOptions{.level = 1});
  Engine& engine = harness.GetEngine();
  if (const int* number = std::get_if<int>(&stored)) {
    engine.Store().SetInt(StoreKeys::PPK_SWIPE_TAUGHT, *number);
  } else if (const std::string* text = std::get_if<std::string>(&stored)) {
    engine.Store().SetString(StoreKeys::PPK_SWIPE_TAUGHT, *text);
  }
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.seed = 3;
  AttachTools(engine, tools);
  harness.Load("Ingame");
  IngameViewController& hud = Hud(harness);
  const CoinManager& coins = ServicesManager::Instance(engine)->GetCoinManager();
  const SwipeHint& hint = *hud.Owner().GetComponentInChildren<SwipeHint>(true);
  HudRun seen;
  float lastBar = 0.0F;
  bool wasPlaying = false;
  bool wasFlipping = false;
  bool hintWasShowing = false;
  std::optional<float> startZ;
  for (int frame = 0; frame < 60 * 120 && !engine.QuitRequested(); ++frame) {
    harness.RunFrames(1);
    const IngameManager* run = IngameManager::Instance(engine);
    const PlayerController* player = PlayerController::Instance(engine);
    if (run == nullptr || player == nullptr || !hud.Owner().ActiveInScene()) {
      continue;
    }
    if (!startZ) {
      startZ = player->GetTransform().Position().z;
    }
    seen.counterAlwaysFollowed =
        seen.counterAlwaysFollowed &&
        hud.collectedCoinsText->Text() == std::to_string(coins.CollectedCoins());
    seen.popped = seen.popped || hud.collectedCoinsTrans->GetTransform().LocalScale().x > 1.05F;
    const float bar = hud.levelProgressSlider->FillAmount();
    seen.barNeverFellBack = seen.barNeverFellBack && bar >= lastBar;
    lastBar = bar;
    const bool playing = run->GetIngameState() == IngameState::Ingame_Playing;
    if (playing && !wasPlaying && hud.goText->Owner().ActiveInScene()) {
      ++seen.goFramesAtTheStartOfPlay;
    }
    wasPlaying = playing;
    if (player->IsFlipping() && !wasFlipping && hintWasShowing) {
      ++seen.hopsStartedUnderTheHint;
    }
    wasFlipping = player->IsFlipping();
    hintWasShowing = hint.IsShowing() && hint.hintTrans->Owner().ActiveInScene();
    seen.hintFrames += hintWasShowing ? 1 : 0;
    if (hint.HopsTaught() >= hint.hopsToTeach && hintWasShowing) {
      ++seen.hintFramesAfterTeaching;
    }
    if (run->IsLevelComplete() && !seen.completed) {
      seen.completed = true;
      seen.barAtTheEnd = bar;
      seen.measuredLength = LevelProgress::LevelLength(*run, *PoolManager::Instance(engine));
      seen.startToFinish = run->finishPlatformController->GetTransform().Position().z - *startZ;
    }
  }
  seen.goShown = hud.GoShownCount();
  seen.hopsTaught = hint.HopsTaught();
  return seen;
}

TEST(HudOverARunTest, TheCounterFollowsTheCoinsAndTheBarReachesTheFinish) {
  const HudRun run = PlayLevelOne(std::monostate{});
  ASSERT_TRUE(run.completed);
  EXPECT_TRUE(run.counterAlwaysFollowed);
  EXPECT_TRUE(run.popped) << "a collected coin pops the counter";
  EXPECT_TRUE(run.barNeverFellBack);
  EXPECT_EQ(run.barAtTheEnd, 1.0F);
  ASSERT_TRUE(run.measuredLength.has_value());
  EXPECT_NEAR(*run.measuredLength, run.startToFinish, 0.01F)
      << "the measure runs from the player's start to the finish line";
  EXPECT_EQ(run.goFramesAtTheStartOfPlay, 1) << "GO! comes up as control starts";
  EXPECT_EQ(run.goShown, 1);
}

// The hint teaches a new save (a missing or unreadable taught key counts as new) for three
// landed hops, each at its moment, and is remembered; a taught save never sees it.
struct TaughtCase {
  const char* name;
  std::variant<std::monostate, int, std::string> stored;
  bool teaches;
};

class SwipeHintTest : public testing::TestWithParam<TaughtCase> {};

TEST_P(SwipeHintTest, TeachesThreeHopsOnANewSaveOnly) {
  const TaughtCase& save = GetParam();
  const HudRun run = PlayLevelOne(save.stored);
  ASSERT_TRUE(run.completed) << "the hint changes nothing of what the autopilot does";
  if (save.teaches) {
    EXPECT_EQ(run.hopsTaught, 3);
    EXPECT_EQ(run.hopsStartedUnderTheHint, 3) << "each taught hop began while the hint showed";
    EXPECT_GT(run.hintFrames, 0);
    EXPECT_EQ(run.hintFramesAfterTeaching, 0);
  } else {
    EXPECT_EQ(run.hintFrames, 0);
    EXPECT_EQ(run.hopsTaught, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SwipeHintTest,
                         testing::Values(TaughtCase{"New", std::monostate{}, true},
                                         TaughtCase{"Taught", 1, false},
                                         TaughtCase{"UnknownNumber", 7, true},
                                         TaughtCase{"NotANumber", std::string("yes"), true}),
                         [](const testing::TestParamInfo<TaughtCase>& param) {
                           return param.param.name;
                         });

TEST(SwipeHintTest, ATaughtSaveRemembersItForTheNextStart) {
  GameHarness harness(3, GameOptions{.level = 1});
  Engine& engine = harness.GetEngine();
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.seed = 3;
  AttachTools(engine, tools);
  harness.Load("Ingame");
  const SwipeHint& hint = *Hud(harness).Owner().GetComponentInChildren<SwipeHint>(true);
  const double took = testing_support::SecondsUntil(
      harness, [&hint] { return hint.HopsTaught() >= hint.hopsToTeach; }, 60.0);
  ASSERT_GE(took, 0.0);
  EXPECT_EQ(engine.Store().GetInt(StoreKeys::PPK_SWIPE_TAUGHT), 1);
  EXPECT_TRUE(hint.IsTaught());
}

TEST(HudLevelFailedTest, TheResultSaysHowFarTheRunGotAsTheBarDid) {
  GameHarness harness;
  testing_support::StartLevel(harness, true);
  Engine& engine = harness.GetEngine();
  // No swipes: the player runs off the end of a platform; the offer is closed.
  ViewManager& views = *ViewManager::Instance(engine);
  ASSERT_GE(testing_support::SecondsUntil(
                harness,
                [&engine] {
                  return IngameManager::Instance(engine)->GetIngameState() ==
                         IngameState::Ingame_Revive;
                },
                30.0),
            0.0);
  const float bar = Hud(harness).levelProgressSlider->FillAmount();
  IngameManager::Instance(engine)->GameOver();
  ASSERT_GE(
      testing_support::SecondsUntil(
          harness, [&views] { return views.GetEndGameViewController()->Owner().ActiveInScene(); },
          5.0),
      0.0);
  const int percent = Hud(harness).Progress().ReachedPercent();
  EXPECT_GT(percent, 0);
  EXPECT_LT(percent, 100);
  EXPECT_EQ(percent, static_cast<int>(std::floor(bar * 100.0F)));
  const EndGameViewController& result = *views.GetEndGameViewController();
  EXPECT_TRUE(result.levelProgressText->Owner().ActiveInScene());
  EXPECT_EQ(result.levelProgressText->Text(), std::to_string(percent) + "% COMPLETE");
}

}  // namespace
}  // namespace skyhop
