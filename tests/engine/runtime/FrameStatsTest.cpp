#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/FrameStats.h"

namespace skyhop {
namespace {

TEST(FrameStatsTest, SumsUpTheTimesAndNamesWhatRanInTheSlowest) {
  FrameStats stats;
  FrameWorkLog quiet;
  for (int frame = 2; frame <= 201; ++frame) {
    stats.Add(frame, 1.0 + 0.01 * frame, quiet);
  }
  FrameWorkLog load;
  load.Mark(HeavyWork::SceneBuild);
  load.Mark(HeavyWork::StoreCheckpoint);
  stats.Add(202, 40.0, load);
  const nlohmann::json summary = nlohmann::json::parse(stats.ToJson());
  EXPECT_EQ(summary["frames"], 201);
  EXPECT_DOUBLE_EQ(summary["median_ms"].get<double>(), 2.02);  // the 101st of 201
  EXPECT_DOUBLE_EQ(summary["p99_ms"].get<double>(), 3.0);      // the 199th
  EXPECT_DOUBLE_EQ(summary["max_ms"].get<double>(), 40.0);
  ASSERT_EQ(summary["slowest"].size(), FrameStats::kSlowestKept);
  EXPECT_EQ(summary["slowest"][0]["frame"], 202);
  EXPECT_EQ(summary["slowest"][0]["work"],
            nlohmann::json::parse(R"(["scene build","store checkpoint"])"));
  EXPECT_EQ(summary["slowest"][1]["frame"], 201);
  EXPECT_TRUE(summary["slowest"][1]["work"].empty());
  // The keys come in the order a reader wants them.
  EXPECT_EQ(stats.ToJson().rfind("{\"frames\":201,\"median_ms\":", 0), 0U);
}

TEST(FrameStatsTest, NoFramesGiveZeros) {
  EXPECT_EQ(FrameStats().ToJson(),
            R"({"frames":0,"median_ms":0.0,"p99_ms":0.0,"max_ms":0.0,"slowest":[]})");
}

}  // namespace
}  // namespace skyhop
