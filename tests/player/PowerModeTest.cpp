// The magnet and shield countdowns.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "player/PlayerFixture.h"
#include "support/PlayerTestSeam.h"
#include "views/IngameViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::PlayerFixture;

class PowerModeTest : public testing::Test {
 protected:
  PowerModeTest() { PlayerTestSeam::LiveHeldStill(game.Player()); }
  PlayerFixture game;
};

TEST_F(PowerModeTest, TheMagnetRunsItsFifteenSecondsAndASecondOneDoesNotLengthenIt) {
  PlayerController& player = game.Player();
  player.ActiveMagnetMode();
  EXPECT_FLOAT_EQ(player.MagnetModeRemainingFraction(), 1.0F);
  game.harness.RunSeconds(5.0);
  EXPECT_NEAR(player.MagnetModeRemainingFraction(), 10.0F / 15.0F, 0.01F);
  player.ActiveMagnetMode();
  EXPECT_NEAR(player.MagnetModeRemainingFraction(), 10.0F / 15.0F, 0.01F);
  game.harness.RunSeconds(9.9);
  EXPECT_TRUE(player.IsActiveMagnetMode());
  game.harness.RunSeconds(0.2);
  EXPECT_FALSE(player.IsActiveMagnetMode());
}

TEST_F(PowerModeTest, TheShieldShowsItsBubbleForTenSeconds) {
  PlayerController& player = game.Player();
  player.ActiveShieldMode();
  EXPECT_TRUE(player.shieldTrans->ActiveSelf());
  game.harness.RunSeconds(9.9);
  EXPECT_TRUE(player.IsActiveShieldMode());
  game.harness.RunSeconds(0.2);
  EXPECT_FALSE(player.IsActiveShieldMode());
  EXPECT_FALSE(player.shieldTrans->ActiveSelf());
}

// The in-game view's bars follow the countdowns: shown with the time left, hidden at the end.
TEST_F(PowerModeTest, EachModesBarShowsTheTimeLeftAndGoesWithTheMode) {
  PlayerController& player = game.Player();
  const IngameViewController* view =
      ViewManager::Instance(game.GetEngine())->GetIngameViewController();
  ASSERT_NE(view, nullptr);
  player.ActiveMagnetMode();
  player.ActiveShieldMode();
  game.harness.RunSeconds(5.0);
  EXPECT_TRUE(view->magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_TRUE(view->shieldModePanelTrans->Owner().ActiveInScene());
  EXPECT_NEAR(view->magnetModeSlider->FillAmount(), 10.0F / 15.0F, 0.01F);
  EXPECT_NEAR(view->shieldModeSlider->FillAmount(), 5.0F / 10.0F, 0.01F);
  game.harness.RunSeconds(5.2);
  EXPECT_TRUE(view->magnetModePanelTrans->Owner().ActiveInScene());
  EXPECT_FALSE(view->shieldModePanelTrans->Owner().ActiveInScene());
  EXPECT_FLOAT_EQ(view->shieldModeSlider->FillAmount(), 1.0F) << "full again for the next one";
  game.harness.RunSeconds(5.0);
  EXPECT_FALSE(view->magnetModePanelTrans->Owner().ActiveInScene());
}

TEST_F(PowerModeTest, NoModeOutlivesTheLivingPlayer) {
  PlayerController& player = game.Player();
  player.ActiveMagnetMode();
  player.ActiveShieldMode();
  game.harness.RunFrames(3);
  player.PlayerDied();
  EXPECT_FALSE(player.shieldTrans->ActiveSelf()) << "the bubble goes at once";
  EXPECT_TRUE(player.IsActiveShieldMode()) << "the flag waits for the countdown";
  game.harness.RunFrames(1);
  EXPECT_FALSE(player.IsActiveShieldMode());
  EXPECT_FALSE(player.IsActiveMagnetMode());
}

TEST_F(PowerModeTest, AModeSwitchedOnWhileNotLivingEndsOnTheNextFrame) {
  PlayerController& player = game.Player();
  PlayerTestSeam::SetState(player, PlayerState::Player_CompletedLevel);
  player.ActiveMagnetMode();
  EXPECT_FLOAT_EQ(player.MagnetModeRemainingFraction(), 1.0F);
  game.harness.RunFrames(1);
  EXPECT_FALSE(player.IsActiveMagnetMode());
}

}  // namespace
}  // namespace skyhop
