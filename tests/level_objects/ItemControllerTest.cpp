#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "common/GameLayers.h"
#include "content/art/EffectTemplates.h"
#include "content/art/LevelTemplates.h"
#include "effects/EffectManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "level_objects/ItemController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "support/GameHarness.h"
#include "support/PlayerTestSeam.h"

namespace skyhop {
namespace {

// The real item and effect templates, the services, and a player whose body is a box on the
// player's layer.
class ItemTest : public testing::Test {
 protected:
  ItemTest() {
    GameObject& services = engine.CreateObject("services");
    auto& manager = services.AddComponent<ServicesManager>();
    manager.soundManager = services.AddComponent<SoundManager>();
    manager.coinManager = services.AddComponent<CoinManager>();
    coins = manager.coinManager.Get();

    GameObject& holder = engine.CreateObject("templates");
    effects = &effect_templates::MakeEffectManager(engine, holder);
    templates = level_templates::MakeItems(engine, holder);

    GameObject& playerObject = engine.CreateObject("player");
    player = &playerObject.AddComponent<PlayerController>();
    GameObject& body = engine.CreateObject("body", &playerObject);
    body.SetLayer(GameLayers::kPlayer);
    body.AddComponent<BoxCollider>(glm::vec3(0.0F, 0.48F, 0.0F), glm::vec3(0.9F));
    engine.RunFrame();  // the player's start step puts it in its preparing state first
    PlayerTestSeam::LiveHeldStill(*player);
  }

  ItemController& Place(ItemType type, const glm::vec3& position) {
    const auto templ = std::find_if(templates.begin(), templates.end(),
                                    [&](const auto& t) { return t->GetItemType() == type; });
    GameObject& clone = engine.Objects().Clone((*templ)->Owner(), position,
                                               glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
    clone.SetActive(true);
    return *clone.GetComponent<ItemController>();
  }

  Engine engine{EngineConfig{}};
  CoinManager* coins = nullptr;
  EffectManager* effects = nullptr;
  std::vector<Ref<ItemController>> templates;
  PlayerController* player = nullptr;
};

struct PickupCase {
  const char* name;
  ItemType type;
  int coins;
  const std::vector<Ref<ParticleSystem>>& (EffectManager::*burst)() const;
  bool magnet;
  bool shield;
};

class ItemPickupTest : public ItemTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(ItemPickupTest, TouchingThePlayerCountsItsCoinsPlaysItsBurstAndFreesTheItem) {
  GameObject& platform = engine.CreateObject("platform");
  ItemController& item = Place(GetParam().type, {0.0F, 0.0F, 0.5F});
  item.GetTransform().SetParent(&platform.GetTransform(), true);
  const glm::vec3 centre = item.meshRenderer->WorldBounds().Center();

  engine.RunFrame();
  EXPECT_FALSE(item.Owner().ActiveSelf()) << "back in its pool";
  EXPECT_EQ(item.GetTransform().Parent(), nullptr) << "no longer carried by its platform";
  EXPECT_EQ(coins->CollectedCoins(), GetParam().coins);
  EXPECT_EQ(player->IsActiveMagnetMode(), GetParam().magnet);
  EXPECT_EQ(player->IsActiveShieldMode(), GetParam().shield);
  const auto& bursts = (effects->*GetParam().burst)();
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_TRUE(bursts[0]->Owner().ActiveSelf());
  const glm::vec3 at = bursts[0]->GetTransform().Position();
  EXPECT_NEAR(glm::distance(at, centre), 0.0F, 1e-4F) << "at the centre of the item's look";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemPickupTest,
    testing::Values(PickupCase{"coin", ItemType::COIN, 1, &EffectManager::ListCollectCoinItemEffect,
                               false, false},
                    PickupCase{"magnet", ItemType::MAGNET, 1,
                               &EffectManager::ListCollectMagnetItemEffect, true, false},
                    PickupCase{"shield", ItemType::SHIELD, 0,
                               &EffectManager::ListCollectShieldItemEffect, false, true}),
    [](const testing::TestParamInfo<PickupCase>& param) { return param.param.name; });

// A coin grown four times over, set down so that its grown box overlaps the player's body by
// half its depth: grown it is collected, at its own size the same place is out of its reach.
struct ReachCase {
  const char* name;
  float scale;
  bool collected;
};

class ItemReachTest : public ItemTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(ItemReachTest, AnItemIsCollectedAsFarAsItsOwnBoxReaches) {
  constexpr float kBodyFront = 0.45F;  // the player's body box ends here along z
  constexpr float kGrown = 4.0F;
  ItemController& item = Place(ItemType::COIN, glm::vec3(0.0F));
  item.GetTransform().SetLocalScale(glm::vec3(kGrown));
  // The look floats above the item's origin: the grown box's centre goes level with the body.
  const Bounds grown = item.meshRenderer->WorldBounds();
  item.GetTransform().SetPosition({-grown.Center().x, 0.5F - grown.Center().y,
                                   kBodyFront + grown.Extents().z * 0.5F - grown.Center().z});
  item.GetTransform().SetLocalScale(glm::vec3(GetParam().scale));

  engine.RunFrame();
  EXPECT_EQ(!item.Owner().ActiveSelf(), GetParam().collected);
  EXPECT_EQ(coins->CollectedCoins(), GetParam().collected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ItemReachTest,
                         testing::Values(ReachCase{"Grown", 4.0F, true},
                                         ReachCase{"OwnSize", 1.0F, false}),
                         [](const testing::TestParamInfo<ReachCase>& param) {
                           return param.param.name;
                         });

TEST_F(ItemTest, OnlyTheLayersOfThePlayerCollect) {
  GameObject& rock = engine.CreateObject("rock");
  rock.SetLayer(GameLayers::kObstacle);
  rock.AddComponent<BoxCollider>(glm::vec3(0.0F, 0.9F, 0.0F), glm::vec3(2.0F));
  rock.GetTransform().SetPosition({0.0F, 0.0F, 40.0F});
  ItemController& item = Place(ItemType::COIN, {0.0F, 0.0F, 40.0F});
  engine.RunFrame();
  EXPECT_TRUE(item.Owner().ActiveSelf());
  EXPECT_EQ(coins->CollectedCoins(), 0);
}

class ItemCollectedInAnyStateTest : public ItemTest,
                                    public testing::WithParamInterface<PlayerState> {};

TEST_P(ItemCollectedInAnyStateTest, ItemsTouchingThePlayerAreCollectedWhateverItsState) {
  PlayerTestSeam::SetState(*player, GetParam());
  ItemController& item = Place(ItemType::COIN, {0.0F, 0.0F, 0.0F});
  engine.RunFrame();
  EXPECT_FALSE(item.Owner().ActiveSelf());
  EXPECT_EQ(coins->CollectedCoins(), 1);
}

INSTANTIATE_TEST_SUITE_P(States, ItemCollectedInAnyStateTest,
                         testing::Values(PlayerState::Player_Prepare, PlayerState::Player_Living,
                                         PlayerState::Player_Died,
                                         PlayerState::Player_CompletedLevel));

struct PassCase {
  float playerZ;
  PlayerState state;
  bool switchedOff;
};

class ItemPassByTest : public ItemTest, public testing::WithParamInterface<PassCase> {};

TEST_P(ItemPassByTest, SwitchesOffUncollectedOnceTheLivingPlayerIsMoreThanTenPast) {
  ItemController& item = Place(ItemType::MAGNET, {0.0F, 0.0F, 20.0F});
  player->GetTransform().SetPosition({0.0F, 0.0F, GetParam().playerZ});
  PlayerTestSeam::SetState(*player, GetParam().state);
  engine.RunFrame();
  EXPECT_EQ(!item.Owner().ActiveSelf(), GetParam().switchedOff);
  EXPECT_EQ(coins->CollectedCoins(), 0);
  EXPECT_TRUE(effects->ListCollectMagnetItemEffect().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemPassByTest,
                         testing::Values(PassCase{30.5F, PlayerState::Player_Living, true},
                                         PassCase{30.0F, PlayerState::Player_Living, false},
                                         PassCase{45.0F, PlayerState::Player_Died, false},
                                         PassCase{45.0F, PlayerState::Player_CompletedLevel, false},
                                         PassCase{45.0F, PlayerState::Player_Prepare, false}));

TEST_F(ItemTest, EachActivationDrawsASpinSpeedWithinItsBoundsAndTurnsAtIt) {
  ItemController& item = Place(ItemType::SHIELD, {0.0F, 0.0F, 50.0F});
  std::vector<float> speeds;
  for (int activation = 0; activation < 40; ++activation) {
    item.Owner().SetActive(false);
    item.Owner().SetActive(true);
    speeds.push_back(item.rotatingSpeed);
    EXPECT_GE(item.rotatingSpeed, item.minRotateSpeed);
    EXPECT_LE(item.rotatingSpeed, item.maxRotateSpeed);
  }
  std::sort(speeds.begin(), speeds.end());
  EXPECT_GT(speeds.back() - speeds.front(), 100.0F) << "drawn anew, not kept";

  // A quarter of a second later it has turned about the vertical by a quarter of its speed.
  const glm::quat before = item.GetTransform().Rotation();
  for (int frame = 0; frame < 15; ++frame) {
    engine.RunFrame();
  }
  const glm::quat turn = item.GetTransform().Rotation() * glm::inverse(before);
  const glm::vec3 forward = turn * glm::vec3(0.0F, 0.0F, 1.0F);
  EXPECT_NEAR(forward.y, 0.0F, 1e-4F);
  const float turned = std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0F, 360.0F);
  EXPECT_NEAR(turned, std::fmod(item.rotatingSpeed * 0.25F, 360.0F), 0.5F);
}

// A whole level flown through: items the player passes go back to their pool, so the pool holds
// only as many items as lie ahead at once, however long the level is.
TEST(ItemPoolTest, PassedItemsReturnToThePoolSoItStaysSmallOverALongLevel) {
  testing_support::GameHarness harness(7, GameOptions{.level = 30});
  AttachTools(harness.GetEngine(), {.flyThrough = true});
  harness.Load("Ingame");
  int placed = 0;
  const Subscription<const PlatformController&, bool> counter(
      IngameManager::PlatformPlaced(harness.GetEngine()),
      [&](const PlatformController& platform, bool) {
        placed +=
            static_cast<int>(platform.Owner().GetComponentsInChildren<ItemController>().size());
      });
  std::map<ItemType, std::size_t> mostAlive;
  int frames = 0;
  while (!harness.GetEngine().QuitRequested() && frames < 60 * 600) {
    harness.RunFrames(1);
    ++frames;
    std::map<ItemType, std::size_t> alive;
    const float playerZ =
        PlayerController::Instance(harness.GetEngine())->GetTransform().Position().z;
    for (const auto& item : PoolManager::Instance(harness.GetEngine())->ListItemController()) {
      if (item->Owner().ActiveSelf()) {
        ++alive[item->GetItemType()];
        ASSERT_LE(playerZ,
                  item->GetTransform().Position().z + ItemController::kPassByDistance + 0.5F)
            << "an item long passed is still out";
      }
    }
    for (const auto& [type, count] : alive) {
      mostAlive[type] = std::max(mostAlive[type], count);
    }
  }
  ASSERT_TRUE(harness.GetEngine().QuitRequested()) << "the pilot never reached the finish";
  const std::size_t pooled =
      PoolManager::Instance(harness.GetEngine())->ListItemController().size();
  std::size_t mostAliveOfEachKind = 0;
  for (const auto& [type, count] : mostAlive) {
    mostAliveOfEachKind += count;
  }
  // A clone is made only while every clone of its kind is out (give or take the items that
  // retire in the very frame new ones are placed).
  EXPECT_LE(pooled, mostAliveOfEachKind + 3);
  EXPECT_LT(pooled * 2, static_cast<std::size_t>(placed)) << "items are reused";
}

}  // namespace
}  // namespace skyhop
