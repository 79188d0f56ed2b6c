#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "autopilot/RunReport.h"
#include "autopilot/ScreenPilot.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// A run in which nobody swipes: the player runs off the end of each platform it stands on.
// The screens' pilot answers the offer and claims the coins; the report tells what happened.
struct UnsteeredRun {
  GameHarness harness;
  std::shared_ptr<std::ostringstream> line = std::make_shared<std::ostringstream>();

  explicit UnsteeredRun(bool acceptRevive) {
    testing_support::StartLevel(harness, true);
    Engine& engine = harness.GetEngine();
    auto& report = IngameManager::Instance(engine)->Owner().AddComponent<RunReport>();
    report.output = line;
    report.quitAtEnd = false;
    engine.CreateObject("Screens").AddComponent<ScreenPilot>().acceptRevive = acceptRevive;
    ServicesManager::Instance(engine)->GetCoinManager().SetCollectedCoins(7);
    for (int frame = 0; frame < 60 * 60 && !engine.QuitRequested(); ++frame) {
      engine.RunFrame();
    }
  }
};

TEST(ScreenPilotTest, RevivesOnceThenClaimsTheCoinsAndEndsTheProgramWithTheBankFilled) {
  UnsteeredRun run(true);
  Engine& engine = run.harness.GetEngine();
  ASSERT_TRUE(engine.QuitRequested());
  const std::string line = run.line->str();
  EXPECT_NE(line.find("\"deaths\":2"), std::string::npos) << line;
  EXPECT_NE(line.find("\"revived\":true"), std::string::npos) << line;
  EXPECT_NE(line.find("\"result\":\"failed\""), std::string::npos) << line;
  EXPECT_EQ(engine.Store().GetInt(StoreKeys::PPK_TOTAL_COINS), 7);
}

TEST(ScreenPilotTest, ToldToDeclineItClosesTheOfferAndTheFirstDeathEndsTheRun) {
  UnsteeredRun run(false);
  ASSERT_TRUE(run.harness.GetEngine().QuitRequested());
  const std::string line = run.line->str();
  EXPECT_NE(line.find("\"deaths\":1"), std::string::npos) << line;
  EXPECT_NE(line.find("\"revived\":false"), std::string::npos) << line;
  EXPECT_EQ(run.harness.GetEngine().Store().GetInt(StoreKeys::PPK_TOTAL_COINS), 7);
}

}  // namespace
}  // namespace skyhop
