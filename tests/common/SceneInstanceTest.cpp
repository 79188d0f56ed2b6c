// Two engines in one process: each keeps its own static Instances.
#include <tuple>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "level_objects/PoolManager.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "support/GameHarness.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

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

TEST(SceneInstanceTest, LoadingIngameInASecondEngineLeavesTheFirstEnginesManagersAlone) {
  GameHarness first{1};
  first.Load("Ingame");
  const IngameManagers before(first.GetEngine());
  {
    GameHarness second{2};
    second.Load("Ingame");
    ExpectKeptApart(before, first.GetEngine(), &second.GetEngine());
    second.RunFrames(2);
  }
  ExpectKeptApart(before, first.GetEngine(), nullptr);
  first.RunSeconds(3.0);  // the level start, then play
  EXPECT_EQ(IngameManager::Instance(first.GetEngine())->GetIngameState(),
            IngameState::Ingame_Playing);
}

}  // namespace
}  // namespace skyhop
