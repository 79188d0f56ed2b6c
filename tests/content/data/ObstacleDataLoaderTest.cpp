#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/ObstacleDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;

constexpr std::string_view kKinds = R"({"kinds": {
  "SPIKE_OBSTACLE": {"width": 3, "height": 0.8, "depth": 1},
  "SPINNER_OBSTACLE": {"width": 1.5, "height": 1.6, "depth": 1.5},
  "FIRE_OBSTACLE": {"width": 3, "height": 1.4, "depth": 1.2},
  "ICE_OBSTACLE": {"width": 3, "height": 1.2, "depth": 1.25}
}})";

TEST(ObstacleDataLoaderTest, ReadsTheExtentOfEveryKind) {
  const auto result = ParseObstacleData(kKinds, "obstacles.json");
  ASSERT_THAT(result.problems, ElementsAre());
  EXPECT_FLOAT_EQ(result.value->Depth(ObstacleType::ICE_OBSTACLE), 1.25F);
  EXPECT_FLOAT_EQ(result.value->Size(ObstacleType::SPINNER_OBSTACLE).height, 1.6F);
}

struct ObstacleBrokenCase {
  const char* name;
  const char* patch;
  const char* problem;
};

void PrintTo(const ObstacleBrokenCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class BrokenObstacleDataTest : public testing::TestWithParam<ObstacleBrokenCase> {};

TEST_P(BrokenObstacleDataTest, GivesOneLineNamingTheFileAndTheField) {
  const nlohmann::json broken =
      nlohmann::json::parse(kKinds).patch(nlohmann::json::parse(GetParam().patch));
  const auto result = ParseObstacleData(broken.dump(), "obstacles.json");
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
}

const ObstacleBrokenCase kObstacleBrokenCases[] = {
    {"MissingKind", R"([{"op": "remove", "path": "/kinds/FIRE_OBSTACLE"}])",
     "obstacles.json: kinds.FIRE_OBSTACLE is missing; add it (an object with width, height and "
     "depth)"},
    {"FlatObstacle", R"([{"op": "replace", "path": "/kinds/ICE_OBSTACLE/depth", "value": 0}])",
     "obstacles.json: kinds.ICE_OBSTACLE.depth 0 must be above 0 (world units)"},
    {"MissingExtent", R"([{"op": "remove", "path": "/kinds/SPIKE_OBSTACLE/height"}])",
     "obstacles.json: kinds.SPIKE_OBSTACLE.height is missing; add it (a number)"},
    {"KindsAsList", R"([{"op": "replace", "path": "/kinds", "value": []}])",
     "obstacles.json: kinds must be an object ({...}), not an array"},
    {"WiderThanTheWorld",
     R"([{"op": "replace", "path": "/kinds/SPINNER_OBSTACLE/width", "value": 2147483648}])",
     "obstacles.json: kinds.SPINNER_OBSTACLE.width 2147483648 is out of range; use a number from "
     "0.1 to 20"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenObstacleDataTest, testing::ValuesIn(kObstacleBrokenCases),
                         [](const testing::TestParamInfo<ObstacleBrokenCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace skyhop
