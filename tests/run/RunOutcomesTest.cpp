#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/SharedServices.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "services/SoundManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/EndGameViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SecondsUntil;
using RunStep = std::function<void(GameHarness&, IngameManager&)>;

bool ViewShown(GameHarness& harness, ViewType type) {
  return ViewManager::Instance(harness.GetEngine())->ActiveViewType() == type;
}

// Waits for the view a step asked for, so the next step starts from it.
void WaitFor(GameHarness& harness, ViewType type) {
  ASSERT_GE(SecondsUntil(
                harness, [&harness, type] { return ViewShown(harness, type); }, 3.0),
            0.0);
}

void FirstDeath(GameHarness& harness, IngameManager& run) {
  run.HandlePlayerDied();
  WaitFor(harness, ViewType::REVIVE_VIEW);
}

void Revived(GameHarness& harness, IngameManager& run) {
  FirstDeath(harness, run);
  run.SetContinueGame();
  WaitFor(harness, ViewType::INGAME_VIEW);
}

struct OutcomeCase {
  std::string name;
  RunStep before;  // brings the run to the moment of the outcome
  std::function<void(IngameManager&)> outcome;
  IngameState state;  // right after the outcome
  ViewType view;
  double delay;  // before the view
  testing_support::SoundCounter::ClipField sound;
  int plays;
};

std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) {
  return out << c.name;
}

class RunOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RunOutcomeTest, SetsTheStateShowsItsViewAfterItsDelayAndPlaysItsSound) {
  const OutcomeCase& c = GetParam();
  GameHarness harness;
  testing_support::StartLevel(harness);
  IngameManager& run = *IngameManager::Instance(harness.GetEngine());
  c.before(harness, run);
  testing_support::SoundCounter sound(harness.GetEngine(), c.sound);
  c.outcome(run);
  EXPECT_EQ(run.GetIngameState(), c.state);
  EXPECT_NEAR(SecondsUntil(
                  harness, [&harness, &c] { return ViewShown(harness, c.view); }, 3.0),
              c.delay, 0.02);
  EXPECT_EQ(sound.Count(), c.plays);
}

const RunStep kNothing = [](GameHarness&, IngameManager&) {};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunOutcomeTest,
    ::testing::Values(
        OutcomeCase{"FirstDeath", kNothing, [](IngameManager& run) { run.HandlePlayerDied(); },
                    IngameState::Ingame_Revive, ViewType::REVIVE_VIEW, 1.0,
                    &EffectClips::levelFailed, 0},
        OutcomeCase{"OfferAccepted", FirstDeath, [](IngameManager& run) { run.SetContinueGame(); },
                    IngameState::Ingame_Revive, ViewType::INGAME_VIEW, 0.05 + 1.0 / 60.0,
                    &EffectClips::levelFailed, 0},
        OutcomeCase{"OfferDeclined", FirstDeath, [](IngameManager& run) { run.GameOver(); },
                    IngameState::Ingame_GameOver, ViewType::ENDGAME_VIEW, 0.25,
                    &EffectClips::levelFailed, 1},
        OutcomeCase{"DeathAfterARevive", Revived,
                    [](IngameManager& run) { run.HandlePlayerDied(); },
                    IngameState::Ingame_GameOver, ViewType::ENDGAME_VIEW, 1.0,
                    &EffectClips::levelFailed, 1},
        OutcomeCase{"FinishReached", kNothing, [](IngameManager& run) { run.CompletedLevel(); },
                    IngameState::Ingame_CompleteLevel, ViewType::ENDGAME_VIEW, 1.0,
                    &EffectClips::levelCompleted, 1}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return param.param.name; });

TEST(RunOutcomesTest, AnAcceptedOfferResumesPlayInItsRevivedFormShortlyAfter) {
  GameHarness harness;
  testing_support::StartLevel(harness);
  IngameManager& run = *IngameManager::Instance(harness.GetEngine());
  FirstDeath(harness, run);
  run.SetContinueGame();
  EXPECT_TRUE(run.IsRevived());
  const double took = SecondsUntil(
      harness, [&run] { return run.GetIngameState() == IngameState::Ingame_Playing; }, 1.0);
  EXPECT_NEAR(took, 0.05, 0.02);
}

struct RunStoredLevelCase {
  std::optional<int> stored;
  int testingLevel;
  std::optional<int> expected;
};

class StoredLevelTest : public ::testing::TestWithParam<RunStoredLevelCase> {};

TEST_P(StoredLevelTest, ACompletionAdvancesTheStoredLevelByOneUnlessALevelIsBeingTested) {
  const RunStoredLevelCase& c = GetParam();
  GameOptions options;
  if (c.testingLevel != 0) {
    options.level = c.testingLevel;
  }
  GameHarness harness(1, options);
  KeyValueStore& store = harness.GetEngine().Store();
  if (c.stored) {
    store.SetInt(StoreKeys::PPK_SAVED_LEVEL, *c.stored);
  }
  testing_support::StartLevel(harness);
  IngameManager::Instance(harness.GetEngine())->CompletedLevel();
  if (c.expected) {
    EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL, -1), *c.expected);
  } else {
    EXPECT_FALSE(store.HasKey(StoreKeys::PPK_SAVED_LEVEL));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredLevelTest,
                         ::testing::Values(RunStoredLevelCase{4, 0, 5},
                                           RunStoredLevelCase{std::nullopt, 0, 1},
                                           RunStoredLevelCase{4, 4, 4},
                                           RunStoredLevelCase{std::nullopt, 4, std::nullopt},
                                           RunStoredLevelCase{2147483647, 0, 2147483647},
                                           RunStoredLevelCase{-5, 0, 2}));

TEST(RunOutcomesTest, TheStoredLevelAdvancesFromTheStoreNotFromTheLevelPlayed) {
  GameHarness harness;
  KeyValueStore& store = harness.GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, 7);
  testing_support::StartLevel(harness);
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, 9);
  IngameManager::Instance(harness.GetEngine())->CompletedLevel();
  EXPECT_EQ(IngameManager::Instance(harness.GetEngine())->CurrentLevel(), 7);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL), 10);
}

struct AfterCompletionCase {
  std::string name;
  std::function<void(IngameManager&)> then;
};

std::ostream& operator<<(std::ostream& out, const AfterCompletionCase& c) {
  return out << c.name;
}

class AfterCompletionTest : public ::testing::TestWithParam<AfterCompletionCase> {};

TEST_P(AfterCompletionTest, ACompletedLevelIsFinalAndMovesTheStoredLevelOnce) {
  GameHarness harness;
  KeyValueStore& store = harness.GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, 4);
  testing_support::StartLevel(harness);
  IngameManager& run = *IngameManager::Instance(harness.GetEngine());
  testing_support::SoundCounter failed(harness.GetEngine(), &EffectClips::levelFailed);
  run.CompletedLevel();
  GetParam().then(run);
  harness.RunSeconds(2.0);
  EXPECT_EQ(run.GetIngameState(), IngameState::Ingame_CompleteLevel);
  EXPECT_TRUE(ViewShown(harness, ViewType::ENDGAME_VIEW)) << "the result, not the revive offer";
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL), 5);
  EXPECT_EQ(failed.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterCompletionTest,
    ::testing::Values(
        AfterCompletionCase{"ADeath", [](IngameManager& run) { run.HandlePlayerDied(); }},
        AfterCompletionCase{"ASecondDeathAfterARevive",
                            [](IngameManager& run) {
                              run.HandlePlayerDied();
                              run.SetContinueGame();
                              run.HandlePlayerDied();
                            }},
        AfterCompletionCase{"AGameOver", [](IngameManager& run) { run.GameOver(); }},
        AfterCompletionCase{"TheFinishAgain", [](IngameManager& run) { run.CompletedLevel(); }}),
    [](const ::testing::TestParamInfo<AfterCompletionCase>& param) { return param.param.name; });

// A level completed and its coins claimed with a tap: the bank and the next level are in the
// save file when the game is started again.
TEST(RunOutcomesTest, ACompletedAndClaimedLevelIsInTheSaveFileAfterwards) {
  std::filesystem::path folder;
  {
    GameHarness harness;
    folder = harness.DataDir();
    PrepareDirectStart(harness.GetEngine(), GameHarness::Data());
    testing_support::StartLevel(harness);
    ServicesManager::Instance(harness.GetEngine())->GetCoinManager().SetCollectedCoins(9);
    IngameManager::Instance(harness.GetEngine())->CompletedLevel();
    WaitFor(harness, ViewType::ENDGAME_VIEW);
    harness.RunSeconds(1.3);
    const EndGameViewController& end =
        *ViewManager::Instance(harness.GetEngine())->GetEndGameViewController();
    testing_support::TapButton(harness, end, "ResultPanel/CollectedCoinsPanel/ClaimButton");
    harness.RunSeconds(0.6);
    harness.GetEngine().Shutdown();
    EngineConfig config;
    config.dataDir = folder;
    Engine reopened(config);
    EXPECT_EQ(reopened.Store().GetInt(StoreKeys::PPK_TOTAL_COINS), 9);
    EXPECT_EQ(reopened.Store().GetInt(StoreKeys::PPK_SAVED_LEVEL), 2);
  }
}

}  // namespace
}  // namespace skyhop
