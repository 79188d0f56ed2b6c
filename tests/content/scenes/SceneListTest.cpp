#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// The command line checks --scene against the names before the engine exists.
TEST(SceneListTest, TheNamesCheckedEarlyAreTheScenesRegisteredInTheirOrder) {
  Engine engine{EngineConfig{}};
  RegisterScenes(engine.Scenes(), nullptr, GameOptions{});
  ASSERT_EQ(engine.Scenes().SceneCount(), kSceneNames.size());
  for (std::size_t i = 0; i < kSceneNames.size(); ++i) {
    EXPECT_EQ(engine.Scenes().NameAt(i), kSceneNames[i]);
  }
}

}  // namespace
}  // namespace skyhop
