// The autopilot playing whole runs of the real game, headless.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AttachTools.h"
#include "autopilot/Autopilot.h"
#include "content/data/GameData.h"
#include "content/data/GameDataLoader.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

constexpr int kFrameLimit = 60 * 600;

struct RunOutcome {
  nlohmann::ordered_json line;
  int swipes = 0;
};

// Plays one run with the autopilot until the program would end.
RunOutcome Autoplay(int level, std::uint64_t seed, AutopilotSkill skill,
                    bool pilotSwitchedOff = false) {
  ToolOptions tools;
  tools.autoplay = skill;
  tools.seed = seed;
  auto report = std::make_shared<std::stringstream>();
  tools.report = report;
  GameHarness harness(seed, GameOptions{.level = level});
  AttachTools(harness.GetEngine(), tools);
  harness.Load("Ingame");
  Autopilot* pilot = harness.GetEngine().FindComponent<Autopilot>();
  if (pilotSwitchedOff && pilot != nullptr) {
    pilot->SetEnabled(false);
  }
  for (int frame = 0; frame < kFrameLimit && !harness.GetEngine().QuitRequested(); ++frame) {
    harness.RunFrames(1);
  }
  EXPECT_TRUE(harness.GetEngine().QuitRequested()) << "the run never ended";
  RunOutcome outcome;
  std::string text;
  std::getline(*report, text);
  outcome.line = text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(text);
  outcome.swipes = pilot != nullptr ? pilot->SwipeCount() : 0;
  std::string extra;
  EXPECT_FALSE(std::getline(*report, extra)) << "one line per run";
  return outcome;
}

std::vector<int> FirstLevelOfEveryBand() {
  std::vector<int> levels;
  for (const LevelConfiguration& band : GameHarness::Data().levels) {
    levels.push_back(band.MinLevel());
  }
  return levels;
}

class PerfectAutopilotTest : public testing::TestWithParam<int> {};

TEST_P(PerfectAutopilotTest, CompletesALevelOfEveryBandWithoutDying) {
  const RunOutcome outcome = Autoplay(GetParam(), 11, AutopilotSkill::Perfect);
  EXPECT_EQ(outcome.line["result"], "completed");
  EXPECT_EQ(outcome.line["deaths"], 0);
  EXPECT_EQ(outcome.line["level"], GetParam());
  EXPECT_GT(outcome.swipes, 5) << "it got there by swiping";
}

INSTANTIATE_TEST_SUITE_P(Bands, PerfectAutopilotTest, testing::ValuesIn(FirstLevelOfEveryBand()));

TEST(HumanAutopilotTest, MostlyCompletesLevelOne) {
  int completed = 0;
  constexpr int kSeeds = 6;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    completed += Autoplay(1, seed, AutopilotSkill::Human).line["result"] == "completed" ? 1 : 0;
  }
  EXPECT_GE(completed, kSeeds - 1);
}

TEST(RunReportTest, ALineWithExactlyTheRunsKeysAndAFailedRunSaysSo) {
  const RunOutcome outcome = Autoplay(1, 4, AutopilotSkill::Perfect, true);
  const nlohmann::ordered_json& line = outcome.line;
  ASSERT_TRUE(line.is_object());
  std::vector<std::string> keys;
  for (const auto& item : line.items()) {
    keys.push_back(item.key());
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "seed", "result", "coins", "frames", "deaths",
                                            "revived"}));
  EXPECT_EQ(line["level"], 1);
  EXPECT_EQ(line["seed"], 4);
  EXPECT_EQ(line["result"], "failed");
  EXPECT_EQ(line["deaths"], 2) << "the revive offer was taken, so the run died twice";
  EXPECT_EQ(line["revived"], true);
  EXPECT_EQ(line["coins"], 0);
  EXPECT_GT(line["frames"].get<int>(), 60);
}

TEST(AutopilotTest, DrawsNothingFromTheGamesRandomSource) {
  auto planOf = [](std::optional<AutopilotSkill> skill) {
    ToolOptions tools;
    tools.autoplay = skill;
    tools.seed = 21;
    GameHarness harness(21, GameOptions{.level = 10});
    AttachTools(harness.GetEngine(), tools);
    harness.Load("Ingame");
    harness.RunSeconds(20.0);
    const IngameManager& run = *IngameManager::Instance(harness.GetEngine());
    std::vector<int> plan;
    for (const auto& record : run.ListPlatformParamsConfig()) {
      plan.push_back(static_cast<int>(record->PlatformSize()));
      plan.push_back(record->CoinItemAmount());
    }
    plan.push_back(static_cast<int>(run.PlayerParams()->PlayerMovementSpeed()));
    plan.push_back(static_cast<int>(run.PlayerParams()->PlayerJumpingPoints()));
    return plan;
  };
  EXPECT_EQ(planOf(std::nullopt), planOf(AutopilotSkill::Human));
}

TEST(AutopilotTest, ASeedReplaysTheSameRun) {
  const RunOutcome first = Autoplay(300, 8, AutopilotSkill::Human);
  const RunOutcome second = Autoplay(300, 8, AutopilotSkill::Human);
  EXPECT_EQ(first.line, second.line);
}

}  // namespace
}  // namespace skyhop
