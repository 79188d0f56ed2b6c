// Presses scripted from the command line reach the screens a player's finger or keys would.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "autopilot/PressScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "run/PauseController.h"
#include "support/GameHarness.h"
#include "views/CharacterManager.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

struct PressCase {
  const char* name;
  const char* scene;
  std::vector<ScriptedPress> presses;
  int frames;
  std::function<bool(Engine&)> reached;

  friend void PrintTo(const PressCase& test, std::ostream* out) { *out << test.name; }
};

class PressScriptTest : public testing::TestWithParam<PressCase> {};

TEST_P(PressScriptTest, ReachesTheScreenItPressesFor) {
  const PressCase& test = GetParam();
  GameHarness game;
  Engine& engine = game.GetEngine();
  AttachTools(engine, {.presses = test.presses});
  game.Load(test.scene);
  EXPECT_FALSE(test.reached(engine));
  game.RunFrames(test.frames);
  EXPECT_TRUE(test.reached(engine));
  EXPECT_EQ(engine.FindComponent<PressScript>()->Done(), test.presses.size());
}

bool RecordsShown(Engine& engine) {
  const HomeViewController* home = ViewManager::Instance(engine)->GetHomeViewController();
  return home != nullptr && home->recordsPanelTrans->Owner().ActiveSelf();
}

bool Paused(Engine& engine) {
  const PauseController* pause = engine.FindComponent<PauseController>();
  return pause != nullptr && pause->CurrentPhase() == PauseController::Phase::Paused;
}

bool OnTheSecondCharacter(Engine& engine) {
  const CharacterManager* carousel = engine.FindComponent<CharacterManager>();
  const CharacterInforController* current =
      carousel != nullptr ? carousel->currentCharacterController.Get() : nullptr;
  return current != nullptr && current->SequenceNumber() == 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressScriptTest,
    testing::Values(
        // A button waits for its view: the records open once the home screen takes taps.
        PressCase{"AButtonByItsName", "Home", {{"LeaderboardButton", 1}}, 120, RecordsShown},
        PressCase{"AKey", "Ingame", {{"Pause", 220}}, 230, Paused},
        PressCase{"ASwipe", "Character", {{"SwipeLeft", 60}}, 150, OnTheSecondCharacter},
        // One after the other: open, close, open again.
        PressCase{"InOrder",
                  "Home",
                  {{"LeaderboardButton", 60}, {"CloseButton", 60}, {"LeaderboardButton", 90}},
                  160,
                  RecordsShown}),
    [](const testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

TEST(PressScriptTest, APressNeverMadeIsNamedWhenTheGameEnds) {
  LogSink log;
  {
    GameHarness game;
    AttachTools(game.GetEngine(), {.presses = {{"ReviveButton", 10}}});
    game.Load("Home");
    game.RunFrames(60);
  }
  EXPECT_EQ(log.CountContaining("--press ReviveButton@10 was never made"), 1U) << log.Text();
}

}  // namespace
}  // namespace skyhop
