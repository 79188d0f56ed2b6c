// A paused game runs no game frames; only what runs while paused goes on, in real time.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// Counts every step it is given, and a routine's frames.
class PauseStepCounter final : public Cloneable<PauseStepCounter> {
 public:
  int updates = 0;
  int lateUpdates = 0;
  int fixedUpdates = 0;
  int routineFrames = 0;
  bool runsWhilePaused = false;
  float lastUnscaledDelta = 0.0F;

  [[nodiscard]] bool RunsWhilePaused() const override { return runsWhilePaused; }

 protected:
  void Start() override { StartRoutine(CountFrames()); }
  void Update() override {
    ++updates;
    lastUnscaledDelta = GetEngine().Clock().UnscaledDeltaTime();
  }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }

 private:
  Routine CountFrames() {
    for (;;) {
      co_await NextFrame();
      ++routineFrames;
    }
  }
};

class GamePauseTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  PauseStepCounter& game = engine.CreateObject("Game").AddComponent<PauseStepCounter>();
  PauseStepCounter& overlay = [this]() -> PauseStepCounter& {
    auto& counter = engine.CreateObject("Overlay").AddComponent<PauseStepCounter>();
    counter.runsWhilePaused = true;
    return counter;
  }();
};

TEST_F(GamePauseTest, NothingOfTheGameRunsWhilePaused) {
  engine.Run(10);
  const double time = engine.Clock().Time();
  struct Counts {
    int updates, lateUpdates, fixedUpdates, routineFrames;
  };
  const Counts before{game.updates, game.lateUpdates, game.fixedUpdates, game.routineFrames};
  engine.SetGamePaused(true);
  engine.Run(30);
  EXPECT_EQ(game.updates, before.updates);
  EXPECT_EQ(game.lateUpdates, before.lateUpdates);
  EXPECT_EQ(game.fixedUpdates, before.fixedUpdates);
  EXPECT_EQ(game.routineFrames, before.routineFrames);
  EXPECT_DOUBLE_EQ(engine.Clock().Time(), time) << "game time stands still";
  EXPECT_TRUE(engine.Audio().IsPaused());

  engine.SetGamePaused(false);
  engine.Run(5);
  EXPECT_EQ(game.updates, before.updates + 5);
  EXPECT_EQ(game.routineFrames, before.routineFrames + 5);
  EXPECT_GT(game.fixedUpdates, before.fixedUpdates);
  EXPECT_NEAR(engine.Clock().Time(), time + 5.0 / 60.0, 1e-9);
  EXPECT_FALSE(engine.Audio().IsPaused());
}

TEST_F(GamePauseTest, WhatRunsWhilePausedGoesOnInRealTime) {
  engine.Run(2);
  engine.SetGamePaused(true);
  const int updates = overlay.updates;
  engine.Run(30);
  EXPECT_EQ(overlay.updates, updates + 30);
  EXPECT_EQ(overlay.lateUpdates, updates + 30);
  EXPECT_NEAR(overlay.lastUnscaledDelta, 1.0F / 60.0F, 1e-6F);
}

}  // namespace
}  // namespace skyhop
