// A fly-through of one level of every band, as a level designer runs it.
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AttachTools.h"
#include "content/data/GameData.h"
#include "content/data/GameDataLoader.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/FlyThroughPilot.h"
#include "run/IngameManager.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

class FlyThroughTest : public testing::TestWithParam<int> {};

TEST_P(FlyThroughTest, PlacesEveryPlanPlatformOnceWithBoundedPoolsAndTheFinishLast) {
  const int level = GetParam();
  auto report = std::make_shared<std::stringstream>();
  GameHarness harness(5, GameOptions{.level = level});
  AttachTools(harness.GetEngine(), {.flyThrough = true, .report = report});
  harness.Load("Ingame");

  std::size_t maxLive = 0;
  int frames = 0;
  while (!harness.GetEngine().QuitRequested() && frames < 60 * 600) {
    harness.RunFrames(1);
    ++frames;
    std::size_t live = 0;
    for (const auto& platform :
         PoolManager::Instance(harness.GetEngine())->ListPlatformController()) {
      live += platform && platform->Owner().ActiveSelf() ? 1 : 0;
    }
    maxLive = std::max(maxLive, live);
  }
  ASSERT_TRUE(harness.GetEngine().QuitRequested()) << "the pilot never reached the finish";

  const IngameManager& run = *IngameManager::Instance(harness.GetEngine());
  const auto planLength = static_cast<int>(run.ListPlatformParamsConfig().size());
  EXPECT_EQ(run.PlatformParamsIndex(), planLength);
  EXPECT_LE(maxLive, 16U) << "the chain stays short";
  // A clone is made only when every clone of the wanted size is busy, so no size ever needs
  // more clones than platforms are alive at once, and long levels reuse rather than grow.
  std::set<PlatformSize> sizes;
  for (const auto& record : run.ListPlatformParamsConfig()) {
    sizes.insert(record->PlatformSize());
  }
  const std::size_t pooled =
      PoolManager::Instance(harness.GetEngine())->ListPlatformController().size();
  EXPECT_LE(pooled, maxLive * (sizes.size() + 1));
  if (static_cast<std::size_t>(planLength) > 3 * maxLive) {
    EXPECT_LT(pooled, static_cast<std::size_t>(planLength)) << "platforms are reused";
  }

  std::vector<nlohmann::json> lines;
  std::string line;
  while (std::getline(*report, line)) {
    lines.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(static_cast<int>(lines.size()), planLength + 1);
  for (int i = 0; i < planLength; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>(i)]["index"], i);
  }
  const nlohmann::json& summary = lines.back();
  EXPECT_EQ(summary["level"], level);
  EXPECT_EQ(summary["approach"]["size"], "NORMAL");
  EXPECT_EQ(summary["approach"]["x"], 0.0);
  EXPECT_GT(summary["finish"]["z"].get<double>(), lines[lines.size() - 2]["z"].get<double>());
  EXPECT_EQ(summary["frames"], frames);
}

// The first level of each band in data/levels.json.
std::vector<int> EveryBandsFirstLevel() {
  const auto data = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
  std::vector<int> levels;
  for (const LevelConfiguration& band : data.value->levels) {
    levels.push_back(band.MinLevel());
  }
  return levels;
}

INSTANTIATE_TEST_SUITE_P(Bands, FlyThroughTest, testing::ValuesIn(EveryBandsFirstLevel()));

}  // namespace
}  // namespace skyhop
