#include <algorithm>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "content/data/TemplateCheck.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "level_objects/PoolManager.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

TEST(TemplateCheckTest, TheRealSceneHasATemplateForEverythingTheDataUses) {
  testing_support::GameHarness harness;
  const LogSink log;
  harness.Load("Ingame");
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
  EXPECT_TRUE(MissingTemplates(*PoolManager::Instance(harness.GetEngine()),
                               testing_support::GameHarness::Data())
                  .empty());
}

TEST(TemplateCheckTest, NamesEachMissingKindOnce) {
  testing_support::GameHarness harness;
  harness.Load("Ingame");
  PoolManager& pools = *PoolManager::Instance(harness.GetEngine());
  pools.obstacleControllerTemplates.clear();
  pools.itemControllerTemplates.clear();
  pools.platformTemplateConfigurations.resize(1);  // only the first look is left
  const auto problems = MissingTemplates(pools, testing_support::GameHarness::Data());
  auto count = [&](const std::string& text) {
    return std::count_if(problems.begin(), problems.end(),
                         [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("obstacle template"), 4);
  EXPECT_EQ(count("item template"), 3);
  EXPECT_GT(count("platform template of look BLUE and size HUGE"), 0);
  EXPECT_EQ(count("platform template of look BLUE and size HUGE"), 1);
  EXPECT_EQ(count("look GREEN"), 0);
}

}  // namespace
}  // namespace skyhop
