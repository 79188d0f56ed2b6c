#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "content/scenes/SharedServices.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "level_objects/FinishPlatformController.h"
#include "run/IngameManager.h"
#include "services/EffectClips.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/EndGameViewController.h"
#include "views/LoadingManager.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SecondsUntil;

enum class EndGameOutcome { Completed, Failed };

// A level at `level` (stored) that ends with `coins` collected, up to the result screen's show.
struct ResultShown {
  GameHarness harness;
  IngameManager* run = nullptr;
  EndGameViewController* end = nullptr;
  CoinManager* coins = nullptr;

  ResultShown(EndGameOutcome outcome, int level, int collected, int bank = 0) {
    KeyValueStore& store = harness.GetEngine().Store();
    store.SetInt(StoreKeys::PPK_SAVED_LEVEL, level);
    store.SetInt(StoreKeys::PPK_TOTAL_COINS, bank);
    testing_support::StartLevel(harness);
    run = IngameManager::Instance(harness.GetEngine());
    end = ViewManager::Instance(harness.GetEngine())->GetEndGameViewController();
    coins = &ServicesManager::Instance(harness.GetEngine())->GetCoinManager();
    coins->SetCollectedCoins(collected);
    if (outcome == EndGameOutcome::Completed) {
      run->CompletedLevel();
    } else {
      run->GameOver();
    }
    EXPECT_GE(SecondsUntil(
                  harness, [this] { return end->Owner().ActiveSelf(); }, 2.0),
              0.0);
  }
  // Degrees the rays turn over `seconds`.
  float SunburstTurn(double seconds) {
    const float before = end->sunbrustImageTrans->GetTransform().LocalEulerAngles().z;
    harness.RunSeconds(seconds);
    const float after = end->sunbrustImageTrans->GetTransform().LocalEulerAngles().z;
    return std::fmod(after - before + 720.0F, 360.0F);
  }
  [[nodiscard]] int Bank() const { return coins->TotalCoins(); }
};

bool IsShown(const Ref<GameObject>& object) {
  return object->ActiveSelf();
}

// The result names the level the save now holds, at the very end of the range too.
struct ResultLevelCase {
  EndGameOutcome outcome;
  int stored;
  const char* shown;
};

class ResultLevelTest : public testing::TestWithParam<ResultLevelCase> {};

TEST_P(ResultLevelTest, ShowsTheStoredLevelWithinTheLevelsThereAre) {
  ResultShown result(GetParam().outcome, GetParam().stored, 0);
  EXPECT_EQ(result.end->currentLevelText->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultLevelTest,
    testing::Values(ResultLevelCase{EndGameOutcome::Completed, 2147483647, "Level: 2147483647"},
                    ResultLevelCase{EndGameOutcome::Failed, 2147483647, "Level: 2147483647"},
                    ResultLevelCase{EndGameOutcome::Completed, -5, "Level: 2"},
                    ResultLevelCase{EndGameOutcome::Failed, -5, "Level: 1"}));

TEST(EndGameViewControllerTest, ACompletedLevelWithCoinsShowsTheNextLevelAndTheCoinsPanel) {
  ResultShown result(EndGameOutcome::Completed, 4, 12);
  EndGameViewController& end = *result.end;
  EXPECT_TRUE(IsShown(end.levelCompletedTextTrans));
  EXPECT_TRUE(IsShown(end.nextLevelButtonTrans));
  EXPECT_FALSE(IsShown(end.levelFailedTextTrans));
  EXPECT_FALSE(IsShown(end.replayLevelButtonTrans));
  EXPECT_EQ(end.currentLevelText->Text(), "Level: 5");
  result.harness.RunFrames(1);
  EXPECT_EQ(end.collectedCoinsText->Text(), "12");
  EXPECT_TRUE(end.collectedCoinsGroup->Owner().ActiveSelf());
  result.harness.RunSeconds(0.7);
  EXPECT_EQ(end.collectedCoinsGroup->Alpha(), 0.0F) << "the coins panel waits 0.75 s";
  result.harness.RunSeconds(0.6);
  EXPECT_NEAR(end.collectedCoinsGroup->Alpha(), 1.0F, 0.01F) << "and has faded in by 1.25 s";
  EXPECT_NEAR(result.SunburstTurn(0.5), 90.0F, 1.0F) << "two routines: 180 degrees a second";
}

TEST(EndGameViewControllerTest, AFailedRunWithoutCoinsOffersAReplayAndNoCoinsPanel) {
  ResultShown result(EndGameOutcome::Failed, 4, 0);
  EndGameViewController& end = *result.end;
  EXPECT_TRUE(IsShown(end.levelFailedTextTrans));
  EXPECT_TRUE(IsShown(end.replayLevelButtonTrans));
  EXPECT_FALSE(IsShown(end.levelCompletedTextTrans));
  EXPECT_FALSE(IsShown(end.nextLevelButtonTrans));
  EXPECT_FALSE(end.collectedCoinsGroup->Owner().ActiveSelf());
  EXPECT_EQ(end.currentLevelText->Text(), "Level: 4") << "the stored level is unchanged";
  EXPECT_NEAR(result.SunburstTurn(0.5), 45.0F, 1.0F) << "90 degrees a second";
}

TEST(EndGameViewControllerTest, ThePanelsSlideAndScaleIntoTheirShownLayout) {
  ResultShown result(EndGameOutcome::Completed, 1, 0);
  EndGameViewController& end = *result.end;
  EXPECT_GT(end.topPanelTrans->AnchoredPosition().y, 200.0F);
  EXPECT_LT(end.resultPanelTrans->AnchoredPosition().x, -700.0F);
  result.harness.RunSeconds(0.6);
  EXPECT_EQ(end.topPanelTrans->AnchoredPosition().y, 0.0F);
  EXPECT_EQ(end.resultPanelTrans->AnchoredPosition().x, 0.0F);
  EXPECT_EQ(end.bottonPanelTrans->AnchoredPosition().y, 0.0F);
  EXPECT_NEAR(end.mainButtonsPanelTrans->LocalScale().x, 1.0F, 1e-3F);
  EXPECT_NEAR(end.mainGroup->Alpha(), 0.97F, 0.03F);
}

TEST(EndGameViewControllerTest, ClaimClicksHidesThePanelAndCountsTheBankUpAQuarterSecondLater) {
  ResultShown result(EndGameOutcome::Completed, 4, 12, 100);
  result.harness.RunSeconds(1.3);
  testing_support::SoundCounter clicks(result.harness.GetEngine(), &EffectClips::button);
  EndGameViewController& end = *result.end;
  testing_support::TapButton(result.harness, end, "ResultPanel/CollectedCoinsPanel/ClaimButton");
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_FALSE(end.collectedCoinsGroup->Owner().ActiveSelf());
  result.harness.RunSeconds(0.2);
  EXPECT_EQ(end.totalCoinsText->Text(), "100");
  result.harness.RunSeconds(0.15);
  const int counting = std::stoi(end.totalCoinsText->Text());
  EXPECT_GT(counting, 100);
  EXPECT_LT(counting, 112);
  result.harness.RunSeconds(0.2);
  EXPECT_EQ(end.totalCoinsText->Text(), "112");
}

TEST(EndGameViewControllerTest, PlayRightAfterClaimStillFillsTheBank) {
  ResultShown result(EndGameOutcome::Completed, 4, 12, 100);
  result.harness.RunSeconds(1.3);
  EndGameViewController& end = *result.end;
  testing_support::TapButton(result.harness, end, "ResultPanel/CollectedCoinsPanel/ClaimButton");
  testing_support::TapButton(result.harness, end, "BottomPanel/MainButtons/NextLevelButton");
  result.harness.RunSeconds(0.5);
  EXPECT_EQ(result.harness.GetEngine().Scenes().ActiveSceneName(), "Loading");
  EXPECT_EQ(LoadingManager::TargetScene(result.harness.GetEngine()), "Ingame");
  result.harness.RunSeconds(1.5);
  EXPECT_EQ(result.harness.GetEngine().Scenes().ActiveSceneName(), "Ingame") << "a new run";
  EXPECT_EQ(result.Bank(), 112);
}

// Coins a player collected are theirs whichever way they leave the result: each leaving button
// claims what is left first (the count, its sound and the save), and a second impatient tap on
// the way out claims nothing more.
struct LeavingCase {
  const char* name;
  EndGameOutcome outcome;
  const char* button;
  const char* scene;
};

class LeavingTheResultTest : public testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingTheResultTest, ClaimsTheUnclaimedCoinsOnceOnTheWayOut) {
  const LeavingCase& leaving = GetParam();
  ResultShown result(leaving.outcome, 4, 12, 100);
  result.harness.RunSeconds(1.3);
  testing_support::SoundCounter counts(result.harness.GetEngine(), &EffectClips::rewarded);
  const std::string path = std::string("BottomPanel/MainButtons/") + leaving.button;
  testing_support::TapButton(result.harness, *result.end, path);
  EXPECT_FALSE(result.end->HasUnclaimedCoins());
  EXPECT_EQ(KeyValueStore(result.harness.DataDir()).GetInt(StoreKeys::PPK_TOTAL_COINS, -1), 112)
      << "in the save file from the tap on";
  testing_support::TapButton(result.harness, *result.end, path);
  result.harness.RunSeconds(2.0);
  EXPECT_EQ(result.harness.GetEngine().Scenes().ActiveSceneName(), leaving.scene);
  EXPECT_EQ(result.Bank(), 112);
  EXPECT_EQ(counts.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LeavingTheResultTest,
    testing::Values(LeavingCase{"Next", EndGameOutcome::Completed, "NextLevelButton", "Ingame"},
                    LeavingCase{"Retry", EndGameOutcome::Failed, "ReplayLevelButton", "Ingame"},
                    LeavingCase{"Home", EndGameOutcome::Failed, "HomeButton", "Home"},
                    LeavingCase{"Character", EndGameOutcome::Completed, "CharacterButton",
                                "Character"}),
    [](const testing::TestParamInfo<LeavingCase>& param) { return param.param.name; });

// The game shows no advertisements, so nothing on the result promises coins for watching one.
TEST(EndGameViewControllerTest, TheCoinsPanelOffersOnlyTheClaim) {
  ResultShown result(EndGameOutcome::Completed, 4, 12, 100);
  result.harness.RunSeconds(1.3);
  const GameObject* panel = result.end->Owner().Find("ResultPanel/CollectedCoinsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Find("DoubleCoinButton"), nullptr);
  EXPECT_FALSE(result.end->doubleCoinButtonTrans);
  EXPECT_NE(panel->Find("ClaimButton"), nullptr);
}

// The claim is in the save file from the tap on: a kill or a quit while the label still counts
// loses none of it.
TEST(EndGameViewControllerTest, TheClaimedTotalIsInTheSaveFileWhileTheLabelStillCounts) {
  ResultShown result(EndGameOutcome::Completed, 4, 12, 100);
  result.harness.RunSeconds(1.3);
  testing_support::TapButton(result.harness, *result.end,
                             "ResultPanel/CollectedCoinsPanel/ClaimButton");
  result.harness.RunSeconds(0.3);
  EXPECT_LT(std::stoi(result.end->totalCoinsText->Text()), 112);
  const KeyValueStore onDisk(result.harness.DataDir());
  EXPECT_EQ(onDisk.GetInt(StoreKeys::PPK_TOTAL_COINS, -1), 112);
}

// The finish's "Next Level" sign stands right behind the result's heading: it shows while the
// character runs in, and is gone once the result is up.
TEST(EndGameViewControllerTest, TheFinishSignIsGoneWhileTheResultIsUp) {
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.claimCoins = false;
  GameHarness harness(2);
  Engine& engine = harness.GetEngine();
  AttachTools(engine, tools);
  PrepareDirectStart(engine, GameHarness::Data());
  harness.Load("Ingame");
  const auto completed = [&engine] {
    const IngameManager* run = IngameManager::Instance(engine);
    return run != nullptr && run->GetIngameState() == IngameState::Ingame_CompleteLevel;
  };
  ASSERT_GE(SecondsUntil(harness, completed, 120.0), 0.0);
  const FinishPlatformController* finish = engine.FindComponent<FinishPlatformController>();
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->nextLevelText->Owner().ActiveInScene());
  const EndGameViewController* end = ViewManager::Instance(engine)->GetEndGameViewController();
  ASSERT_GE(SecondsUntil(
                harness, [end] { return end->Owner().ActiveSelf(); }, 3.0),
            0.0);
  EXPECT_FALSE(finish->nextLevelText->Owner().ActiveInScene());
}

TEST(EndGameViewControllerTest, TheCharacterButtonLeadsToTheCharacterScene) {
  ResultShown result(EndGameOutcome::Completed, 2, 0);
  result.harness.RunSeconds(1.0);
  testing_support::TapButton(result.harness, *result.end,
                             "BottomPanel/MainButtons/CharacterButton");
  result.harness.RunSeconds(2.0);
  EXPECT_EQ(LoadingManager::TargetScene(result.harness.GetEngine()), "Character");
  EXPECT_EQ(result.harness.GetEngine().Scenes().ActiveSceneName(), "Character");
}

}  // namespace
}  // namespace skyhop
