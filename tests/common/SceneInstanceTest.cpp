// Two engines in one process: each keeps its own static Instances.
#include <tuple>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level_objects/PoolManager.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SecondsUntil;

template <class... T>
struct Managers {
  explicit Managers(Engine& engine) : instances(T::Instance(engine)...) {}
  std::tuple<Ref<T>...> instances;
};
using IngameManagers = Managers<IngameManager, PoolManager, PlayerController, CameraController,
                                ServicesManager, ViewManager>;

// The first engine's managers are alive and still its Instances; the second has its own.
template <class T>
void ExpectKeptApart(const Ref<T>& firstBefore, Engine& first, Engine* second) {
  SCOPED_TRACE(typeid(T).name());
  ASSERT_TRUE(firstBefore) << "the first engine's manager was destroyed";
  EXPECT_EQ(T::Instance(first), firstBefore.Get());
  if (second != nullptr) {
    ASSERT_NE(T::Instance(*second), nullptr);
    EXPECT_NE(T::Instance(*second), firstBefore.Get());
  }
}

void ExpectKeptApart(const IngameManagers& firstBefore, Engine& first, Engine* second) {
  std::apply([&](const auto&... before) { (ExpectKeptApart(before, first, second), ...); },
             firstBefore.instances);
}

PlayerState StateOfPlayer(GameHarness& game) {
  return PlayerController::Instance(game.GetEngine())->GetPlayerState();
}

IngameState StateOfRun(GameHarness& game) {
  return IngameManager::Instance(game.GetEngine())->GetIngameState();
}

// Counts the deaths one engine's player event reports.
struct DeathCounter {
  explicit DeathCounter(Engine& engine)
      : listener(PlayerController::PlayerStateChanged(engine), [this](PlayerState state) {
          deaths += state == PlayerState::Player_Died ? 1 : 0;
        }) {}
  int deaths = 0;
  Subscription<PlayerState> listener;
};

// Two levels played at once, a frame of each in turn: each engine keeps its own managers and
// hears only its own run's and player's events.
TEST(SceneInstanceTest, TwoEnginesPlayALevelEachWithoutReachingTheOthersManagersOrEvents) {
  GameHarness first{1};
  first.Load("Ingame");
  const IngameManagers before(first.GetEngine());
  const DeathCounter firstDeaths(first.GetEngine());
  // Nobody swipes, so the first player runs off its platform and falls.
  ASSERT_GE(SecondsUntil(
                first, [&] { return StateOfPlayer(first) == PlayerState::Player_Died; }, 20.0),
            0.0);
  {
    GameHarness second{2};
    second.Load("Ingame");
    ExpectKeptApart(before, first.GetEngine(), &second.GetEngine());
    const DeathCounter secondDeaths(second.GetEngine());
    for (int frame = 0; frame < 180; ++frame) {  // the second's level start, then play
      first.RunFrames(1);
      second.RunFrames(1);
    }
    EXPECT_EQ(StateOfRun(second), IngameState::Ingame_Playing);
    EXPECT_EQ(StateOfPlayer(second), PlayerState::Player_Living);
    EXPECT_EQ(StateOfPlayer(first), PlayerState::Player_Died)
        << "the second engine's start of play brought the first one's fallen player back";
    EXPECT_NE(StateOfRun(first), IngameState::Ingame_Playing);
    EXPECT_EQ(firstDeaths.deaths, 1);
    EXPECT_EQ(secondDeaths.deaths, 0);
    ExpectKeptApart(before, first.GetEngine(), &second.GetEngine());
  }
  ExpectKeptApart(before, first.GetEngine(), nullptr);
  // The first run goes on to its own end: nobody takes the revive offer.
  EXPECT_GE(SecondsUntil(
                first, [&] { return StateOfRun(first) == IngameState::Ingame_GameOver; }, 10.0),
            0.0);
  EXPECT_EQ(StateOfPlayer(first), PlayerState::Player_Died);
}

}  // namespace
}  // namespace skyhop
