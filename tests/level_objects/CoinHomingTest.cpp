/*
 * Plays the real level with the player held at the origin and checks how coins fly to it under the
 * magnet: from what distance, how fast, and whether they still follow once the magnet has ended.
 * The fixture empties the scene of pooled items, CoinAhead puts out a single coin, and the tests
 * switch the magnet on, run frames through the harness and compare positions.
 */
#include <gtest/gtest.h>

#include "level_objects/ItemController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "player/PlayerFixture.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "support/PlayerTestSeam.h"

namespace skyhop {
namespace {

// The real level in play, the player alive but held still at z = 0 so that distances to it
// are exact.
class CoinHomingTest : public testing::Test {
 protected:
  CoinHomingTest() {
    PlayerTestSeam::LiveHeldStill(game.Player());
    game.PlaceAt({0.0F, 0.0F, 0.0F});
    // Only the test's own coins are out.
    for (const auto& item : PoolManager::Instance(game.GetEngine())->ListItemController()) {
      item->Owner().SetActive(false);
    }
  }

  // A coin `ahead` of the player in its lane, up in the air where nothing else is. An
  // uncollectable one keeps flying where it would have been picked up.
  ItemController& CoinAhead(float ahead, bool collectable = true) {
    ItemController& coin =
        *PoolManager::Instance(game.GetEngine())->GetItemController(ItemType::COIN);
    if (!collectable) {
      coin.playerLayerMask = LayerMask::None();
    }
    // Placed before it is switched on, so the coin is never active at the spot where its last use
    // left it.
    coin.GetTransform().SetPosition({0.0F, 0.0F, ahead});
    coin.Owner().SetActive(true);
    return coin;
  }

  testing_support::PlayerFixture game;
};

struct RangeCase {
  // The name becomes the test's suffix; ahead is the coin's z, and equals its distance because the
  // player stands at z = 0.
  const char* name;
  float ahead;
  bool homes;
};

class CoinHomingRangeTest : public CoinHomingTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(CoinHomingRangeTest, CoinsUpToThirtyAheadFlyToThePlayerWhileTheMagnetRuns) {
  game.Player().ActiveMagnetMode();
  // Uncollectable, so that a coin placed close by is still out when its movement is measured.
  ItemController& coin = CoinAhead(GetParam().ahead, false);
  const glm::vec3 placed = coin.GetTransform().Position();
  game.harness.RunFrames(1);
  const float moved = glm::distance(coin.GetTransform().Position(), placed);
  if (GetParam().homes) {
    // One frame's step is 150 / 60 = 2.5 units. It is not cut short at the player: the coin 0.5
    // ahead covers the full 2.5 as well.
    EXPECT_NEAR(moved, ItemController::kAttractionSpeed / 60.0F, 1e-3F)
        << "150 units per second, straight at the player";
  } else {
    EXPECT_EQ(moved, 0.0F);
    game.harness.RunFrames(30);
    EXPECT_EQ(coin.GetTransform().Position(), placed) << "and it never starts later";
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, CoinHomingRangeTest,
                         testing::Values(RangeCase{"ExactlyThirtyAhead", 30.0F, true},
                                         RangeCase{"JustBeyondThirty", 30.01F, false},
                                         RangeCase{"JustAhead", 0.5F, true},
                                         RangeCase{"LevelWithThePlayer", 0.0F, false},
                                         RangeCase{"Behind", -3.0F, false}),
                         [](const testing::TestParamInfo<RangeCase>& param) {
                           return param.param.name;
                         });

TEST_F(CoinHomingTest, NoCoinFliesWithoutTheMagnet) {
  ItemController& coin = CoinAhead(10.0F);
  const glm::vec3 placed = coin.GetTransform().Position();
  game.harness.RunFrames(30);
  EXPECT_EQ(coin.GetTransform().Position(), placed);
}

TEST_F(CoinHomingTest, AFlyingCoinIsCollectedOnReachingThePlayer) {
  game.Player().ActiveMagnetMode();
  CoinManager& coins = ServicesManager::Instance(game.GetEngine())->GetCoinManager();
  const int before = coins.CollectedCoins();
  ItemController& coin = CoinAhead(25.0F);
  // At 2.5 units a frame the 25 units take at most 10 frames, and half a second gives 30.
  game.harness.RunSeconds(0.5);
  EXPECT_FALSE(coin.Owner().ActiveSelf());
  EXPECT_EQ(coins.CollectedCoins(), before + 1);
}

TEST_F(CoinHomingTest, AFlyingCoinKeepsFollowingThePlayerAfterTheMagnetEnds) {
  // Set before the magnet is switched on, so that the short duration applies to this activation.
  game.Player().magnetModeActiveTime = 1;
  game.Player().ActiveMagnetMode();
  ItemController& coin = CoinAhead(20.0F, false);
  // Eight frames cover the 20 units, so the coin has reached the player before the player starts
  // to move.
  game.harness.RunSeconds(0.5);
  // The player moves off sideways; the magnet has run out by the time it stops.
  for (int frame = 0; frame < 60; ++frame) {
    game.PlaceAt({5.0F * static_cast<float>(frame) / 60.0F, 0.0F, 0.0F});
    game.harness.RunFrames(1);
  }
  game.harness.RunSeconds(0.5);
  // Confirms that the magnet is over and the run still in play, without which the distance below
  // would prove nothing.
  ASSERT_FALSE(game.Player().IsActiveMagnetMode());
  ASSERT_EQ(IngameManager::Instance(game.GetEngine())->GetIngameState(),
            IngameState::Ingame_Playing);
  // A coin that has arrived keeps overshooting by up to a step, so within 2.5 units counts as
  // there. Had it stayed at the origin it would be about 4.92 away, the player's last x being 5 *
  // 59 / 60.
  EXPECT_LT(glm::distance(coin.GetTransform().Position(), game.Player().GetTransform().Position()),
            ItemController::kAttractionSpeed / 60.0F)
      << "it went on to the player's new place";
}

}  // namespace
}  // namespace skyhop
