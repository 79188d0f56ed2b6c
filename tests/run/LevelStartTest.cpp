// The level start of the real Ingame scene: which level and band, the plan and its draws, the
// first stretch of platforms and the switch to play.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// A band for level 1 and up with the given groups, in the real scene's look.
LevelConfiguration Band(std::vector<PlatformConfiguration> groups, int minLevel = 1,
                        int maxLevel = LevelConfiguration::kOpenMaxLevel) {
  LevelConfigurationFields fields;
  fields.minLevel = minLevel;
  fields.maxLevel = maxLevel;
  fields.minPlayerMovementSpeed = 15;
  fields.maxPlayerMovementSpeed = 18;
  fields.minPlayerJumpingPoints = 20;
  fields.maxPlayerJumpingPoints = 24;
  fields.listPlatformConfiguration = MakeSharedList(std::move(groups));
  return LevelConfiguration(fields);
}

PlatformConfiguration Group(int min, int max, PlatformCreationType type,
                            std::vector<PlatformSize> sizes = {PlatformSize::NORMAL}) {
  PlatformConfigurationFields fields;
  fields.minPlatformAmount = min;
  fields.maxPlatformAmount = max;
  fields.platformCreationType = type;
  fields.listPlatformSize = MakeSharedList(std::move(sizes));
  return PlatformConfiguration(fields);
}

class LevelStartTest : public testing::Test {
 protected:
  void Load() { harness.Load("Ingame"); }
  IngameManager& Run() { return *IngameManager::Instance(harness.GetEngine()); }
  int ActivePlatforms() {
    int active = 0;
    for (const auto& platform :
         PoolManager::Instance(harness.GetEngine())->ListPlatformController()) {
      active += platform && platform->Owner().ActiveSelf() ? 1 : 0;
    }
    return active;
  }

  GameHarness harness{7};
};

struct LevelChoiceCase {
  std::optional<int> stored;
  int testingLevel;
  int expected;
};

class LevelChoiceTest : public LevelStartTest,
                        public testing::WithParamInterface<LevelChoiceCase> {};

TEST_P(LevelChoiceTest, PlaysTheTestingLevelOrTheStoredOneOrTheFirst) {
  if (GetParam().stored) {
    harness.GetEngine().Store().SetInt(StoreKeys::PPK_SAVED_LEVEL, *GetParam().stored);
  }
  Load();
  Run().testingLevel = GetParam().testingLevel;
  harness.RunFrames(1);
  EXPECT_EQ(Run().CurrentLevel(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelChoiceTest,
                         testing::Values(LevelChoiceCase{7, 0, 7}, LevelChoiceCase{7, 3, 3},
                                         LevelChoiceCase{std::nullopt, 0, 1},
                                         LevelChoiceCase{-4, 0, 1},  // a damaged save
                                         LevelChoiceCase{2147483647, 0, 2147483647}));

TEST_F(LevelStartTest, TheFirstBandCoveringTheLevelWinsAndUncoveredLevelsPlayTheLastBand) {
  Load();
  Run().listLevelConfiguration = {Band({Group(2, 3, PlatformCreationType::RANDOM)}, 1, 5),
                                  Band({Group(3, 4, PlatformCreationType::RANDOM)}, 3, 9),
                                  Band({Group(4, 5, PlatformCreationType::RANDOM)}, 20, 30)};
  Run().testingLevel = 4;
  harness.RunFrames(1);
  EXPECT_EQ(Run().CurrentLevelConfigs(), &Run().listLevelConfiguration[0]);

  GameHarness other{7};
  other.Load("Ingame");
  IngameManager& run = *IngameManager::Instance(other.GetEngine());
  run.listLevelConfiguration = {Band({Group(2, 3, PlatformCreationType::RANDOM)}, 1, 5),
                                Band({Group(3, 4, PlatformCreationType::RANDOM)}, 5, 9)};
  run.testingLevel = 12;
  const LogSink log;
  other.RunFrames(1);
  EXPECT_EQ(log.CountContaining("no level band covers level 12"), 1U) << log.Text();
  EXPECT_EQ(run.CurrentLevelConfigs(), &run.listLevelConfiguration[1]);
}

TEST_F(LevelStartTest, ThePlanFollowsTheGroupsAndTheDrawOrder) {
  Load();
  Run().listLevelConfiguration = {Band(
      {Group(2, 4, PlatformCreationType::SYMMETRY_LEFT, {PlatformSize::SMALL, PlatformSize::BIG}),
       Group(3, 3, PlatformCreationType::WAVE, {PlatformSize::MEDIUM})})};
  // Replay the draws the level start makes, from the same seed, before anything else drew.
  Random replay(7);
  harness.RunFrames(1);
  const float speed = static_cast<float>(replay.Range(15, 18));
  const float points = static_cast<float>(replay.Range(20, 24));
  EXPECT_EQ(Run().PlayerParams()->PlayerMovementSpeed(), speed);
  EXPECT_EQ(Run().PlayerParams()->PlayerJumpingPoints(), points);
  EXPECT_EQ(PlayerController::Instance(harness.GetEngine())->PlayerParams(),
            Run().PlayerParams().get());

  const int firstCount = replay.Range(2, 4);
  std::vector<PlatformSize> sizes;
  std::vector<int> coins;
  for (int j = 0; j < firstCount; ++j) {
    sizes.push_back(replay.Range(0, 2) == 0 ? PlatformSize::SMALL : PlatformSize::BIG);
    coins.push_back(replay.Range(1, 5));
  }
  const int secondCount = replay.Range(3, 3);
  for (int j = 0; j < secondCount; ++j) {
    sizes.push_back(PlatformSize::MEDIUM);
    (void)replay.Range(0, 1);
    coins.push_back(replay.Range(1, 5));
  }
  const auto& plan = Run().ListPlatformParamsConfig();
  ASSERT_EQ(plan.size(), sizes.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plan[i]->PlatformSize(), sizes[i]);
    EXPECT_EQ(plan[i]->CoinItemAmount(), coins[i]);
    EXPECT_EQ(plan[i]->IsLastPlatform(), i + 1 == plan.size());
    EXPECT_EQ(plan[i]->PlatformCreationType(), i < static_cast<std::size_t>(firstCount)
                                                   ? PlatformCreationType::SYMMETRY_LEFT
                                                   : PlatformCreationType::WAVE);
  }
  const auto& groups = *Run().listLevelConfiguration[0].ListPlatformConfiguration();
  EXPECT_EQ(plan.front()->ListObstacleType(), groups[0].ListObstacleType()) << "shared, not copied";
}

TEST_F(LevelStartTest, ALastGroupOfNoPlatformsMarksNothingAsLast) {
  Load();
  Run().listLevelConfiguration = {
      Band({Group(2, 3, PlatformCreationType::RANDOM), Group(0, 0, PlatformCreationType::RANDOM)})};
  harness.RunFrames(1);
  const auto& plan = Run().ListPlatformParamsConfig();
  ASSERT_EQ(plan.size(), 2U);
  EXPECT_FALSE(plan[0]->IsLastPlatform());
  EXPECT_FALSE(plan[1]->IsLastPlatform());
}

struct StretchCase {
  int planLength;
  int initialAmount;
  int playFrame;  // the level start runs in frame 1
};

class InitialStretchTest : public LevelStartTest,
                           public testing::WithParamInterface<StretchCase> {};

TEST_P(InitialStretchTest, LaysOnePlatformEveryQuarterSecondThenPlays) {
  Load();
  const int length = GetParam().planLength;
  Run().listLevelConfiguration = {Band({Group(length, length, PlatformCreationType::RANDOM)})};
  Run().initialPlatformAmount = GetParam().initialAmount;
  std::vector<IngameState> states;
  Subscription<IngameState> listener(IngameManager::IngameStateChanged(harness.GetEngine()),
                                     [&](IngameState s) { states.push_back(s); });
  const int laid = std::min(length, GetParam().initialAmount);
  for (int frame = 1; frame < GetParam().playFrame; ++frame) {
    harness.RunFrames(1);
    // The start platform, plus one more on frames 1, 16, 31, ...
    const int expected = 1 + std::min(laid, (frame - 1) / 15 + 1);
    ASSERT_EQ(ActivePlatforms(), expected) << "frame " << frame;
    ASSERT_TRUE(states.empty()) << "frame " << frame;
  }
  harness.RunFrames(1);
  EXPECT_EQ(states, std::vector<IngameState>{IngameState::Ingame_Playing});
  EXPECT_EQ(Run().initialPlatformAmount, laid);
}

// Play begins 0.25 s x platforms + 0.15 s after the first step (frame 1).
INSTANTIATE_TEST_SUITE_P(Cases, InitialStretchTest,
                         testing::Values(StretchCase{12, 10, 1 + 150 + 9},
                                         StretchCase{6, 10, 1 + 90 + 9},
                                         StretchCase{0, 10, 1 + 9}));

TEST_F(LevelStartTest, PlatformsTouchEndToEndAndTheFinishComesAfterThePlanOnly) {
  Load();
  Run().listLevelConfiguration = {Band({Group(4, 4, PlatformCreationType::SYMMETRY_RIGHT,
                                              {PlatformSize::SMALL, PlatformSize::HUGE})})};
  Run().initialPlatformAmount = 2;
  harness.RunFrames(1);
  std::vector<const PlatformController*> placed;
  Subscription<const PlatformController&, bool> listener(
      IngameManager::PlatformPlaced(harness.GetEngine()),
      [&](const PlatformController& p, bool) { placed.push_back(&p); });
  harness.RunSeconds(1.0);
  for (int i = 0; i < 5; ++i) {
    Run().CreateNextPlatform();
  }
  ASSERT_EQ(placed.size(), 4U) << "two more plan platforms and the approach, then nothing";
  const FinishPlatformController* finish = Run().finishPlatformController.Get();
  ASSERT_TRUE(finish->Owner().ActiveSelf());
  const PlatformController* approach = placed.back();
  EXPECT_EQ(approach->GetPlatformSize(), PlatformSize::NORMAL);
  EXPECT_FLOAT_EQ(approach->GetTransform().Position().x, 0.0F);
  EXPECT_NEAR(finish->GetTransform().Position().z,
              approach->GetTransform().Position().z + approach->HalfSize(), 1e-3F);
  for (std::size_t i = 1; i + 1 < placed.size(); ++i) {
    const float gap = placed[i]->GetTransform().Position().z -
                      placed[i - 1]->GetTransform().Position().z - placed[i]->HalfSize() -
                      placed[i - 1]->HalfSize();
    EXPECT_NEAR(gap, 0.0F, 1e-3F) << i;
  }
}

TEST_F(LevelStartTest, AnEmptyPlanPutsTheFinishRightAfterTheStartPlatform) {
  Load();
  Run().listLevelConfiguration = {Band({Group(0, 0, PlatformCreationType::RANDOM)})};
  harness.RunFrames(1);
  Run().CreateNextPlatform();
  const FinishPlatformController* finish = Run().finishPlatformController.Get();
  ASSERT_TRUE(finish->Owner().ActiveSelf());
  EXPECT_EQ(Run().PlatformParamsIndex(), 0);
}

TEST_F(LevelStartTest, TheFinishSignShowsTheNextLevel) {
  harness.GetEngine().Store().SetInt(StoreKeys::PPK_SAVED_LEVEL, 7);
  Load();
  Run().listLevelConfiguration = {Band({Group(0, 0, PlatformCreationType::RANDOM)})};
  harness.RunFrames(1);
  Run().CreateNextPlatform();
  EXPECT_EQ(Run().finishPlatformController->nextLevelText->text, "Next Level: 8");
}

TEST_F(LevelStartTest, TheRunStateEventFiresOncePerRealChange) {
  Load();
  Run().listLevelConfiguration = {Band({Group(0, 0, PlatformCreationType::RANDOM)})};
  EXPECT_EQ(Run().GetIngameState(), IngameState::Ingame_GameOver);
  int raised = 0;
  Subscription<IngameState> listener(IngameManager::IngameStateChanged(harness.GetEngine()),
                                     [&](IngameState) { ++raised; });
  harness.RunSeconds(1.0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Run().GetIngameState(), IngameState::Ingame_Playing);
}

}  // namespace
}  // namespace skyhop
