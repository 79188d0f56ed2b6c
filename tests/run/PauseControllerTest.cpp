// A pause in a run, played in the real Ingame scene: the run stands still while paused and
// resumes only after the countdown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/InputMap.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PauseController.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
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
  // A finger's tap on the button's centre: a press and a release over two frames.
  void Tap(const Button& button) {
    const glm::vec2 centre = button.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
    ASSERT_EQ(engine.Ui().ButtonAt(centre), &button) << button.Owner().Name();
    engine.Input().QueuePress(centre);
    game.RunFrames(1);
    engine.Input().QueueRelease(centre);
    game.RunFrames(1);
  }
  CoinManager& Coins() { return ServicesManager::Instance(engine)->GetCoinManager(); }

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

// The menu's ways out: each leaves through the loading scene for its scene, with the run's coins
// claimed into the bank rather than lost, by a tap or by moving the focus ring there and Enter.
struct PauseLeaveCase {
  const char* name;
  Ref<Button> PauseController::*button;
  int focusSteps;  // Down presses from resume; 0 taps the button instead
  const char* scene;
};

class PauseMenuLeaveTest : public PauseControllerTest,
                           public testing::WithParamInterface<PauseLeaveCase> {};

TEST_P(PauseMenuLeaveTest, LeavesForItsSceneKeepingTheRunsCoins) {
  const PauseLeaveCase& leave = GetParam();
  Coins().SetTotalCoins(40);
  Coins().SetCollectedCoins(7);
  std::vector<std::string> scenes{engine.Scenes().ActiveSceneName()};
  Press(Keyboard::Key::Pause);
  Button& target = *(pause->*leave.button);
  if (leave.focusSteps == 0) {
    Tap(target);
  } else {
    for (int step = 0; step < leave.focusSteps; ++step) {
      Press(Keyboard::Key::Down);
    }
    ASSERT_EQ(engine.Ui().FocusedButton(), &target) << "the ring moved onto it";
    Press(Keyboard::Key::Confirm);
  }
  EXPECT_EQ(Coins().TotalCoins(), 47) << "claimed at once, before the scene goes";
  EXPECT_EQ(engine.Store().GetInt(StoreKeys::PPK_TOTAL_COINS), 47);
  EXPECT_FALSE(engine.IsGamePaused()) << "the next scene is not held";
  for (int frame = 0; frame < 600 && scenes.size() < 3; ++frame) {
    if (engine.Scenes().ActiveSceneName() != scenes.back()) {
      scenes.push_back(engine.Scenes().ActiveSceneName());
    }
    game.RunFrames(1);
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Ingame", "Loading", leave.scene}));
  game.RunFrames(60);
  EXPECT_EQ(Coins().TotalCoins(), 47) << "and claimed once";
  EXPECT_EQ(Coins().CollectedCoins(), 0) << "nothing left over to claim again";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PauseMenuLeaveTest,
    testing::Values(PauseLeaveCase{"RestartByTap", &PauseController::restartButton, 0, "Ingame"},
                    PauseLeaveCase{"RestartByKeys", &PauseController::restartButton, 1, "Ingame"},
                    PauseLeaveCase{"HomeByTap", &PauseController::homeButton, 0, "Home"},
                    PauseLeaveCase{"HomeByKeys", &PauseController::homeButton, 2, "Home"}),
    [](const testing::TestParamInfo<PauseLeaveCase>& testCase) { return testCase.param.name; });

// The two switches change the settings home's fold-out changes, in the save, both ways.
struct SwitchCase {
  const char* name;
  Ref<Button> PauseController::*button;
  const char* key;
};

class PauseMenuSwitchTest : public PauseControllerTest,
                            public testing::WithParamInterface<SwitchCase> {};

TEST_P(PauseMenuSwitchTest, FlipsTheStoredSettingAndStaysPaused) {
  const SwitchCase& setting = GetParam();
  Press(Keyboard::Key::Pause);
  const SoundManager& sound = ServicesManager::Instance(engine)->GetSoundManager();
  const auto off = [&] {
    return std::string(setting.key) == StoreKeys::PPK_SOUND ? sound.IsSoundOff()
                                                            : sound.IsMusicOff();
  };
  ASSERT_FALSE(off());
  Tap(*(pause->*setting.button));
  EXPECT_TRUE(off());
  EXPECT_EQ(engine.Store().GetInt(setting.key, 1), 0);
  EXPECT_EQ(pause->CurrentPhase(), Phase::Paused) << "a switch is no resume";
  Tap(*(pause->*setting.button));
  EXPECT_FALSE(off());
  EXPECT_EQ(engine.Store().GetInt(setting.key, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PauseMenuSwitchTest,
    testing::Values(SwitchCase{"Sound", &PauseController::soundButton, StoreKeys::PPK_SOUND},
                    SwitchCase{"Music", &PauseController::musicButton, StoreKeys::PPK_MUSIC}),
    [](const testing::TestParamInfo<SwitchCase>& testCase) { return testCase.param.name; });

TEST_F(PauseControllerTest, TappingResumeCountsDownAndTheFocusRingGoesRoundTheMenu) {
  Press(Keyboard::Key::Pause);
  const std::vector<Button*> order{pause->resumeButton.Get(), pause->restartButton.Get(),
                                   pause->homeButton.Get(), pause->soundButton.Get(),
                                   pause->musicButton.Get()};
  for (std::size_t step = 1; step <= order.size(); ++step) {
    Press(Keyboard::Key::Down);
    EXPECT_EQ(engine.Ui().FocusedButton(), order[step % order.size()]) << "Down " << step;
  }
  Press(Keyboard::Key::Up);
  EXPECT_EQ(engine.Ui().FocusedButton(), order.back()) << "Up goes back round";
  EXPECT_EQ(pause->CurrentPhase(), Phase::Paused);
  Tap(*pause->resumeButton);
  EXPECT_EQ(pause->CurrentPhase(), Phase::CountingDown);
  EXPECT_EQ(pause->titleTrans->Text(), "3");
}

TEST_F(PauseControllerTest, TheHintsWordingFollowsTheLastKindOfInput) {
  // A touch during play, then the window leaves and comes back: the pause speaks of taps.
  engine.Input().QueuePress({10.0F, 10.0F});
  game.RunFrames(1);
  engine.Input().QueueRelease({10.0F, 10.0F});
  game.RunFrames(1);
  pause->Pause();
  EXPECT_EQ(pause->hintTrans->Text(), "Tap to resume");
  Press(Keyboard::Key::Down);
  EXPECT_EQ(pause->hintTrans->Text(), "Press Esc to resume") << "Enter would restart now";
  Tap(*pause->soundButton);
  EXPECT_EQ(pause->hintTrans->Text(), "Tap to resume");
  Press(Keyboard::Key::Up);
  EXPECT_EQ(pause->hintTrans->Text(), "Press Enter to resume") << "the ring is back on resume";
}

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
