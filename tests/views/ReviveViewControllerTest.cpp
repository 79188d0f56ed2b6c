#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/IngameManager.h"
#include "services/SoundManager.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/ReviveViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SecondsUntil;

// A level in play whose first death has just led to the revive offer being shown.
struct OfferShown {
  GameHarness harness;
  IngameManager* run = nullptr;
  ReviveViewController* revive = nullptr;

  explicit OfferShown(float waitTime = 5.0F) {
    testing_support::StartLevel(harness);
    run = IngameManager::Instance(harness.GetEngine());
    run->reviveWaitTime = waitTime;
    revive = ViewManager::Instance(harness.GetEngine())->GetReviveViewController();
    run->HandlePlayerDied();
    const double shownAfter = SecondsUntil(
        harness, [this] { return IsShown(); }, 2.0);
    EXPECT_NEAR(shownAfter, 1.0, 0.02) << "the offer follows the death after a second";
  }
  [[nodiscard]] bool IsShown() {
    return ViewManager::Instance(harness.GetEngine())->ActiveViewType() == ViewType::REVIVE_VIEW &&
           revive->Owner().ActiveSelf();
  }
  [[nodiscard]] bool EndShown() {
    return ViewManager::Instance(harness.GetEngine())->ActiveViewType() == ViewType::ENDGAME_VIEW;
  }
  [[nodiscard]] std::string Label() const { return revive->countDownText->Text(); }
};

struct CountdownCase {
  float waitTime;
  std::vector<std::pair<double, std::string>> labels;  // seconds after the show, label
};

class ReviveCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(ReviveCountdownTest, CountsTheWaitDownInWholeSecondsAfterThreeQuartersOfASecond) {
  const CountdownCase& c = GetParam();
  OfferShown offer(c.waitTime);
  const double shownAt = offer.harness.GetEngine().Clock().Time();
  for (const auto& [at, label] : c.labels) {
    offer.harness.RunSeconds(at - (offer.harness.GetEngine().Clock().Time() - shownAt));
    EXPECT_EQ(offer.Label(), label) << at << " s after the show";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ReviveCountdownTest,
    ::testing::Values(
        CountdownCase{
            5.0F,
            {{0.1, "5"}, {1.7, "5"}, {1.8, "4"}, {2.8, "3"}, {3.8, "2"}, {4.8, "1"}, {5.8, "0"}}},
        CountdownCase{3.5F, {{1.7, "3.5"}, {1.8, "2.5"}, {2.8, "1.5"}, {3.8, "0.5"}}}));

TEST(ReviveViewControllerTest, FadesInFromTransparentAndDrainsItsRingAfterTheDelay) {
  OfferShown offer;
  const CanvasGroup& group = *offer.revive->viewGroup;
  EXPECT_LT(group.Alpha(), 0.2F);
  offer.harness.RunSeconds(0.7);
  EXPECT_EQ(offer.revive->reviveSlider->FillAmount(), 1.0F) << "full until 0.75 s";
  offer.harness.RunSeconds(2.55);  // 3.25 s after the show: half of the 5 s drained
  EXPECT_NEAR(offer.revive->reviveSlider->FillAmount(), 0.5F, 0.01F);
  EXPECT_NEAR(group.Alpha(), 1.0F, 0.01F);
}

TEST(ReviveViewControllerTest, WithoutATapTheResultScreenFollowsAboutSixSecondsAfterTheShow) {
  OfferShown offer;
  testing_support::SoundCounter failures(offer.harness.GetEngine(), &EffectClips::levelFailed);
  const double took = SecondsUntil(
      offer.harness, [&offer] { return offer.EndShown(); }, 8.0);
  EXPECT_NEAR(took, 6.0, 0.04) << "0.75 s + 5 s + one frame + 0.25 s";
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_GameOver);
  EXPECT_EQ(failures.Count(), 1);
  EXPECT_FALSE(offer.revive->Owner().ActiveSelf());
}

TEST(ReviveViewControllerTest, CloseTwoSecondsInEndsTheRunAtOnceAndTheResultFollows) {
  OfferShown offer;
  testing_support::SoundCounter failures(offer.harness.GetEngine(), &EffectClips::levelFailed);
  offer.harness.RunSeconds(2.0);
  testing_support::TapButton(offer.harness, *offer.revive, "CloseButton");
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_GameOver);
  EXPECT_EQ(failures.Count(), 1);
  const std::string label = offer.Label();
  const double took = SecondsUntil(
      offer.harness, [&offer] { return offer.EndShown(); }, 1.0);
  EXPECT_NEAR(took, 0.25, 0.02);
  offer.harness.RunSeconds(1.5);
  EXPECT_EQ(offer.Label(), label) << "the countdown stopped with the view";
}

TEST(ReviveViewControllerTest, ReviveTapsClickOnceAndPlayResumesAFewFramesLater) {
  OfferShown offer;
  testing_support::SoundCounter clicks(offer.harness.GetEngine(), &EffectClips::button);
  offer.harness.RunSeconds(1.0);
  testing_support::TapButton(offer.harness, *offer.revive, "ReviveButton");
  EXPECT_EQ(clicks.Count(), 1);
  const double took = SecondsUntil(
      offer.harness,
      [&] {
        return ViewManager::Instance(offer.harness.GetEngine())->ActiveViewType() ==
               ViewType::INGAME_VIEW;
      },
      1.0);
  EXPECT_GE(took, 0.0);
  EXPECT_LT(took, 0.12);
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_Playing);
  EXPECT_TRUE(offer.run->IsRevived());
  EXPECT_FALSE(offer.revive->Owner().ActiveSelf());
}

// The offer is answered once: whatever follows the first answer changes nothing.
TEST(ReviveViewControllerTest, ACloseRightAfterAReviveDoesNotEndTheRevivedRun) {
  OfferShown offer;
  testing_support::SoundCounter failures(offer.harness.GetEngine(), &EffectClips::levelFailed);
  offer.revive->OnClickReviveButton();
  offer.revive->OnClickCloseButton();
  offer.harness.RunSeconds(1.0);
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_Playing);
  EXPECT_EQ(failures.Count(), 0);
  EXPECT_EQ(ViewManager::Instance(offer.harness.GetEngine())->ActiveViewType(),
            ViewType::INGAME_VIEW);
}

TEST(ReviveViewControllerTest, ASecondCloseDoesNotPlayTheFailureSoundAgain) {
  OfferShown offer;
  testing_support::SoundCounter failures(offer.harness.GetEngine(), &EffectClips::levelFailed);
  testing_support::TapButton(offer.harness, *offer.revive, "CloseButton");
  testing_support::TapButton(offer.harness, *offer.revive, "CloseButton");
  EXPECT_EQ(failures.Count(), 1);
}

TEST(ReviveViewControllerTest, ReviveInTheQuarterSecondAfterACloseCannotSaveTheRun) {
  OfferShown offer;
  testing_support::TapButton(offer.harness, *offer.revive, "CloseButton");
  testing_support::TapButton(offer.harness, *offer.revive, "ReviveButton");
  offer.harness.RunSeconds(0.5);
  EXPECT_FALSE(offer.run->IsRevived());
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_GameOver);
  EXPECT_TRUE(offer.EndShown());
}

TEST(ReviveViewControllerTest, ACountdownEndingJustAfterAnAcceptLeavesTheRunPlaying) {
  OfferShown offer(0.5F);
  // The ring empties 1.25 s after the show; accept two frames before that.
  offer.harness.RunSeconds(1.25 - 2.0 / 60.0);
  offer.revive->OnClickReviveButton();
  offer.harness.RunSeconds(1.0);
  EXPECT_EQ(offer.run->GetIngameState(), IngameState::Ingame_Playing);
  EXPECT_NE(ViewManager::Instance(offer.harness.GetEngine())->ActiveViewType(),
            ViewType::ENDGAME_VIEW);
}

}  // namespace
}  // namespace skyhop
