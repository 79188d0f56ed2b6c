// A player's own runs (no pilot attached by the tools) reported as the autopilot's are, with
// the hops they made.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AttachTools.h"
#include "autopilot/Autopilot.h"
#include "engine/core/GameObject.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

constexpr int kReportFrameLimit = 60 * 120;

std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line));
  }
  return lines;
}

// Plays level 1 of seed 11 until `lines` report lines are out (or the frames run out).
struct Session {
  std::vector<nlohmann::ordered_json> lines;
  int swipes = 0;
  bool quit = false;
};

Session PlaySession(ToolOptions tools, bool ownFinger, std::size_t lines) {
  auto report = std::make_shared<std::stringstream>();
  tools.report = report;
  tools.seed = 11;
  GameHarness harness(11, GameOptions{.level = 1});
  Engine& engine = harness.GetEngine();
  AttachTools(engine, tools);
  harness.Load("Ingame");
  // The autopilot as a player's finger: its swipes reach the game as any touch would, and the
  // tools know nothing of it.
  Autopilot* finger =
      ownFinger ? &engine.CreateObject("Finger").AddComponent<Autopilot>() : nullptr;
  Session session;
  for (int frame = 0; frame < kReportFrameLimit && !engine.QuitRequested(); ++frame) {
    harness.RunFrames(1);
    if (Lines(report->str()).size() >= lines) {
      break;
    }
  }
  session.lines = Lines(report->str());
  session.swipes = finger != nullptr ? finger->SwipeCount() : 0;
  session.quit = engine.QuitRequested();
  return session;
}

TEST(PlayerRunReportTest, APlayersRunEndsInTheAutopilotsLinePlusItsHops) {
  ToolOptions pilot;
  pilot.autoplay = AutopilotSkill::Perfect;
  const Session autoplayed = PlaySession(pilot, false, 1);
  const Session played = PlaySession({}, true, 1);
  ASSERT_EQ(autoplayed.lines.size(), 1U);
  ASSERT_EQ(played.lines.size(), 1U);
  nlohmann::ordered_json line = played.lines[0];
  EXPECT_EQ(line["result"], "completed");
  EXPECT_GT(played.swipes, 5);
  EXPECT_EQ(line["hops"], played.swipes) << "every swipe of the finger hopped";
  line.erase("hops");
  EXPECT_EQ(line, autoplayed.lines[0]) << "the same run, the same fields";
  EXPECT_FALSE(played.quit) << "the player's game goes on after the run";
}

TEST(PlayerRunReportTest, EachRunOfAPlayersSessionEndsInALine) {
  // No swipe at all: the first platform ends in a fall, the revive offer runs out, and retry
  // plays the level again.
  const Session played = PlaySession({.presses = {{"ReplayLevelButton", 1}}}, false, 2);
  ASSERT_EQ(played.lines.size(), 2U);
  for (const nlohmann::ordered_json& line : played.lines) {
    EXPECT_EQ(line["result"], "failed");
    EXPECT_EQ(line["hops"], 0);
    EXPECT_EQ(line["level"], 1);
  }
  EXPECT_GT(played.lines[1]["frames"].get<int>(), played.lines[0]["frames"].get<int>());
}

}  // namespace
}  // namespace skyhop
