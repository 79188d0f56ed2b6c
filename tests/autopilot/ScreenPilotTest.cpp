#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AttachTools.h"
#include "autopilot/Autopilot.h"
#include "autopilot/RunReport.h"
#include "autopilot/ScreenPilot.h"
#include "content/scenes/SharedServices.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/EndGameViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// A run in which nobody swipes: the player runs off the end of each platform it stands on.
// The screens' pilot answers the offer and claims the coins; the report tells what happened.
struct UnsteeredRun {
  GameHarness harness;
  std::shared_ptr<std::ostringstream> line = std::make_shared<std::ostringstream>();

  explicit UnsteeredRun(bool acceptRevive, bool claimCoins = true) {
    testing_support::StartLevel(harness, true);
    Engine& engine = harness.GetEngine();
    auto& report = IngameManager::Instance(engine)->Owner().AddComponent<RunReport>();
    report.output = line;
    report.quitAtEnd = false;
    auto& screens = engine.CreateObject("Screens").AddComponent<ScreenPilot>();
    screens.acceptRevive = acceptRevive;
    screens.claimCoins = claimCoins;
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

TEST(ScreenPilotTest, ToldToLeaveTheCoinsItEndsOnTheResultWithTheCoinsPanelShown) {
  UnsteeredRun run(false, false);
  Engine& engine = run.harness.GetEngine();
  ASSERT_TRUE(engine.QuitRequested());
  EXPECT_EQ(engine.Store().GetInt(StoreKeys::PPK_TOTAL_COINS, 0), 0);
  const EndGameViewController* end = ViewManager::Instance(engine)->GetEndGameViewController();
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->collectedCoinsGroup->Owner().ActiveInScene());
}

// The whole way, as a player goes: the autopilot swipes through level 1, the result screen's
// claim is tapped, and the save file holds the bank and the next level afterwards.
TEST(ScreenPilotTest, ACompletedAndClaimedLevelIsInTheSaveFileAfterwards) {
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  auto line = std::make_shared<std::stringstream>();
  tools.report = line;
  std::filesystem::path folder;
  {
    GameHarness harness(2);
    folder = harness.DataDir();
    Engine& engine = harness.GetEngine();
    AttachTools(engine, tools);
    PrepareDirectStart(engine, GameHarness::Data());
    harness.Load("Ingame");
    for (int frame = 0; frame < 60 * 300 && !engine.QuitRequested(); ++frame) {
      engine.RunFrame();
    }
    ASSERT_TRUE(engine.QuitRequested());
    engine.Shutdown();
    const nlohmann::json run = nlohmann::json::parse(line->str());
    EXPECT_EQ(run["result"], "completed");
    const int coins = run["coins"].get<int>();
    EXPECT_GT(coins, 0);
    const KeyValueStore saved(folder);
    EXPECT_EQ(saved.GetInt(StoreKeys::PPK_TOTAL_COINS), coins);
    EXPECT_EQ(saved.GetInt(StoreKeys::PPK_SAVED_LEVEL), 2);
  }
}

}  // namespace
}  // namespace skyhop
