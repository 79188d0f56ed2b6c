// A pause in a run, played in the real Ingame scene: the run stands still while paused and
// resumes only after the countdown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/platform/InputMap.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PauseController.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using Phase = PauseController::Phase;

class PauseControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Load("Ingame");
    for (int frame = 0; frame < 600 && !Playing(); ++frame) {
      game.RunFrames(1);
    }
    ASSERT_TRUE(Playing());
    pause = engine.FindComponent<PauseController>();
    ASSERT_NE(pause, nullptr);
  }

  bool Playing() {
    const IngameManager* run = IngameManager::Instance(engine);
    return run != nullptr && run->GetIngameState() == IngameState::Ingame_Playing;
  }
  float PlayerZ() {
    return PlayerController::Instance(engine)->Owner().GetTransform().Position().z;
  }
  std::uint32_t DrawnVertices(const GameObject& object) {
    const UiDrawList& list = engine.Ui().BuildDrawList(540, 960);
    for (const UiDrawItem& item : list.items) {
      if (item.object == &object) {
        return item.vertexCount;
      }
    }
    return 0;
  }
  void Press(Keyboard::Key key) {
    engine.Keys().QueuePress(key);
    game.RunFrames(1);
  }

  GameHarness game;
  Engine& engine = game.GetEngine();
  PauseController* pause = nullptr;
};

TEST_F(PauseControllerTest, PausedRunStandsStillAndResumesAfterTheCountdown) {
  Press(Keyboard::Key::Pause);
  ASSERT_EQ(pause->CurrentPhase(), Phase::Paused);
  EXPECT_TRUE(engine.IsGamePaused());
  EXPECT_TRUE(pause->overlayTrans->ActiveInScene());
  EXPECT_EQ(pause->titleTrans->Text(), "Paused");
  EXPECT_GT(DrawnVertices(*pause->overlayTrans), 0U) << "the dimming is drawn";
  EXPECT_GT(DrawnVertices(pause->titleTrans->Owner()), 0U) << "and the title";
  const float z = PlayerZ();
  const double time = engine.Clock().Time();
  game.RunFrames(120);
  EXPECT_FLOAT_EQ(PlayerZ(), z);
  EXPECT_DOUBLE_EQ(engine.Clock().Time(), time);

  Press(Keyboard::Key::Confirm);
  ASSERT_EQ(pause->CurrentPhase(), Phase::CountingDown);
  std::vector<std::string> shown{pause->titleTrans->Text()};
  for (int frame = 0; frame < 200 && pause->CurrentPhase() == Phase::CountingDown; ++frame) {
    game.RunFrames(1);
    if (pause->titleTrans->Text() != shown.back()) {
      shown.push_back(pause->titleTrans->Text());
    }
    if (pause->CurrentPhase() == Phase::CountingDown) {
      EXPECT_FLOAT_EQ(PlayerZ(), z) << "nothing moves during the countdown";
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(pause->CurrentPhase(), Phase::Running);
  EXPECT_FALSE(engine.IsGamePaused());
  EXPECT_FALSE(pause->overlayTrans->ActiveInScene());
  game.RunFrames(30);
  EXPECT_GT(PlayerZ(), z + 1.0F);
}

TEST_F(PauseControllerTest, ThePauseKeyDuringTheCountdownPausesAgain) {
  Press(Keyboard::Key::Pause);
  Press(Keyboard::Key::Pause);
  ASSERT_EQ(pause->CurrentPhase(), Phase::CountingDown);
  game.RunFrames(60);
  Press(Keyboard::Key::Pause);
  EXPECT_EQ(pause->CurrentPhase(), Phase::Paused);
  game.RunFrames(400);
  EXPECT_EQ(pause->CurrentPhase(), Phase::Paused) << "waits for the player";
}

TEST_F(PauseControllerTest, ATapResumesThroughTheCountdown) {
  Press(Keyboard::Key::Pause);
  engine.Input().QueuePress({270.0F, 480.0F});
  game.RunFrames(1);
  EXPECT_EQ(pause->CurrentPhase(), Phase::CountingDown);
}

// Esc on the keyboard, Start on a gamepad pause; Esc or B resume, Enter or A press the resume
// button; all through the map the window backend uses.
struct DeviceCase {
  const char* name;
  void (*pause)(Keyboard& keys);
  void (*back)(Keyboard& keys);
  void (*confirm)(Keyboard& keys);
};

class PauseKeysTest : public PauseControllerTest, public testing::WithParamInterface<DeviceCase> {
 protected:
  void Send(void (*key)(Keyboard& keys)) {
    key(engine.Keys());
    game.RunFrames(1);
  }
};

TEST_P(PauseKeysTest, PausesStandsStillAndBackResumesThroughTheCountdown) {
  Send(GetParam().pause);
  ASSERT_EQ(pause->CurrentPhase(), Phase::Paused);
  EXPECT_EQ(engine.Ui().FocusedButton(), pause->resumeButton.Get()) << "the resume button shows";
  const float z = PlayerZ();
  game.RunFrames(60);
  EXPECT_FLOAT_EQ(PlayerZ(), z);
  Send(GetParam().back);
  EXPECT_EQ(pause->CurrentPhase(), Phase::CountingDown);
  EXPECT_FALSE(pause->resumeButton->Owner().ActiveInScene()) << "no button during the countdown";
  EXPECT_EQ(engine.Ui().FocusedButton(), nullptr);
  game.RunSeconds(3.1);
  EXPECT_EQ(pause->CurrentPhase(), Phase::Running);
  EXPECT_GT(PlayerZ(), z);
}

TEST_P(PauseKeysTest, ConfirmPressesTheResumeButton) {
  Send(GetParam().pause);
  ASSERT_EQ(pause->CurrentPhase(), Phase::Paused);
  Send(GetParam().confirm);
  EXPECT_EQ(pause->CurrentPhase(), Phase::CountingDown);
  game.RunFrames(1);
  EXPECT_EQ(pause->CurrentPhase(), Phase::CountingDown) << "one press resumes once";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PauseKeysTest,
    testing::Values(DeviceCase{"Keyboard",
                               [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::Escape); },
                               [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::Escape); },
                               [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::Enter); }},
                    DeviceCase{"Gamepad",
                               [](Keyboard& keys) { QueuePadButton(keys, PadButton::Start); },
                               [](Keyboard& keys) { QueuePadButton(keys, PadButton::B); },
                               [](Keyboard& keys) { QueuePadButton(keys, PadButton::A); }}),
    [](const testing::TestParamInfo<DeviceCase>& testCase) { return testCase.param.name; });

TEST_F(PauseControllerTest, NoPauseOnceTheRunIsOver) {
  IngameManager::Instance(engine)->HandlePlayerDied();
  game.RunFrames(1);
  ASSERT_FALSE(Playing());
  Press(Keyboard::Key::Pause);
  EXPECT_EQ(pause->CurrentPhase(), Phase::Running);
  EXPECT_FALSE(engine.IsGamePaused());
}

}  // namespace
}  // namespace skyhop
