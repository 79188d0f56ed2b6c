#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SaveCheck.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

struct Played {
  std::string report;
  StoredValues saved;
};

// Two levels through every screen from the intro, by the flow pilot, then the save as the next
// start would find it.
Played PlayTwoLevels(bool workerThreads) {
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.levels = 2;
  auto lines = std::make_shared<std::ostringstream>();
  tools.report = lines;
  GameHarness harness(5, {}, nullptr, workerThreads);
  Engine& engine = harness.GetEngine();
  AttachTools(engine, tools);
  harness.Load(engine.Scenes().NameAt(0));
  for (int frame = 0; frame < 60 * 60 * 10 && !engine.QuitRequested(); ++frame) {
    harness.RunFrames(1);
  }
  EXPECT_TRUE(engine.QuitRequested()) << "the pilot did not finish its levels";
  engine.Shutdown();
  return {lines->str(), CheckSave(harness.DataDir()).values};
}

// The browser runs the engine's background work on the main thread; the game must not notice.
TEST(WorkerThreadsModeTest, WithoutWorkerThreadsTheGamePlaysAndSavesExactlyTheSame) {
  const Played threaded = PlayTwoLevels(true);
  const Played alone = PlayTwoLevels(false);
  EXPECT_FALSE(threaded.report.empty());
  EXPECT_EQ(alone.report, threaded.report);
  EXPECT_FALSE(threaded.saved.empty());
  EXPECT_TRUE(alone.saved == threaded.saved);
}

}  // namespace
}  // namespace skyhop
