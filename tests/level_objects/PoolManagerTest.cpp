/*
 * Checks how PoolManager hands out item clones, on a bare engine with three inactive templates
 * instead of a loaded scene. A request returns the oldest clone of the kind whose own active flag
 * is off, or else clones the first matching template. The caller's SetActive is what marks a clone
 * as taken or free, so the tests steer the pool by switching objects on and off. The last two
 * tests cover a kind without a template and a second manager replacing the first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "level_objects/PoolManager.h"

namespace skyhop {
namespace {

class PoolManagerTest : public testing::Test {
 protected:
  PoolManagerTest() {
    // Lives until the constructor returns, so the pool manager is not activated before its
    // template list is filled.
    auto batch = engine.Objects().DeferActivation();
    pools = &engine.CreateObject("pools").AddComponent<PoolManager>();
    pools->itemControllerTemplates = {ItemTemplate("coin", ItemType::COIN),
                                      ItemTemplate("coin-second", ItemType::COIN),
                                      ItemTemplate("magnet", ItemType::MAGNET)};
  }

  ItemController* ItemTemplate(const char* name, ItemType type) {
    GameObject& object = engine.CreateObject(name);
    // Switched off before the component is added, so that a template does not act as a live item.
    object.SetActive(false);
    auto& item = object.AddComponent<ItemController>();
    item.itemType = type;
    return &item;
  }

  Engine engine{EngineConfig{}};
  PoolManager* pools = nullptr;
};

TEST_F(PoolManagerTest, ClonesTheFirstTemplateOfTheKindWhenNothingIsFree) {
  ItemController* first = pools->GetItemController(ItemType::COIN);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().Name(), "coin") << "later templates of the same kind are never used";
  EXPECT_FALSE(first->Owner().ActiveSelf()) << "items are handed out inactive";
  // Without this the clone would still count as free, and the next request would return it again.
  first->Owner().SetActive(true);
  ItemController* second = pools->GetItemController(ItemType::COIN);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Owner().Name(), "coin");
  // Only clones are listed; the templates do not count.
  EXPECT_EQ(pools->ListItemController().size(), 2U);
}

TEST_F(PoolManagerTest, ReturnsTheOldestFreeCloneOfTheKind) {
  ItemController* older = pools->GetItemController(ItemType::COIN);
  older->Owner().SetActive(true);
  ItemController* newer = pools->GetItemController(ItemType::COIN);
  newer->Owner().SetActive(true);
  ItemController* magnet = pools->GetItemController(ItemType::MAGNET);
  // The newer coin is freed first and the older one last, so the result below follows the order of
  // creation, not of release.
  newer->Owner().SetActive(false);
  older->Owner().SetActive(false);
  EXPECT_EQ(pools->GetItemController(ItemType::COIN), older);
  EXPECT_EQ(pools->GetItemController(ItemType::MAGNET), magnet);
  // Three requests made clones and the two repeated ones made none.
  EXPECT_EQ(pools->ListItemController().size(), 3U);
}

TEST_F(PoolManagerTest, AnActiveCloneUnderAnInactiveParentIsBusy) {
  ItemController* coin = pools->GetItemController(ItemType::COIN);
  GameObject& platform = engine.CreateObject("platform");
  coin->GetTransform().SetParent(&platform.GetTransform());
  coin->Owner().SetActive(true);
  // The coin is now inactive in the hierarchy while its own flag is still on. A pool that looked
  // at the hierarchy would hand out a coin that the platform still holds.
  platform.SetActive(false);
  EXPECT_NE(pools->GetItemController(ItemType::COIN), coin);
}

TEST_F(PoolManagerTest, AKindWithoutATemplateFailsWithOneErrorLine) {
  const LogSink log;
  EXPECT_EQ(pools->GetItemController(ItemType::SHIELD), nullptr);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining("no item template of kind SHIELD"), 1U) << log.Text();
}

TEST_F(PoolManagerTest, TheNewestPoolManagerWins) {
  PoolManager* older = PoolManager::Instance(engine);
  ASSERT_EQ(older, pools);
  GameObject& second = engine.CreateObject("second-pools");
  auto& newer = second.AddComponent<PoolManager>();
  EXPECT_EQ(PoolManager::Instance(engine), &newer);
  EXPECT_EQ(engine.Objects().FindObject("pools"), nullptr) << "the older one's object is destroyed";
  // The older manager went when the newer one arrived, so nothing is left to take over.
  engine.Destroy(second);
  EXPECT_EQ(PoolManager::Instance(engine), nullptr);
}

}  // namespace
}  // namespace skyhop
