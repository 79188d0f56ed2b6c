// The character screen as a player sees it: rendered in a real window and read back.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SceneParts.h"
#include "support/WindowedTestEngine.h"
#include "views/CharacterManager.h"

namespace skyhop {
namespace {

using testing_support::Luminance;
using testing_support::PixelAtWorld;
using testing_support::WindowedTestEngine;

struct LookCase {
  const char* name;
  int selected;  // Pip (free) or Bolt (priced, so locked in a new save)
  bool unlocked;
};

class CharacterSceneRenderingTest : public testing::TestWithParam<LookCase> {};

TEST_P(CharacterSceneRenderingTest, TheCentredCharacterShowsInItsColoursOnlyOnceUnlocked) {
  WindowedTestEngine window(270, 480);
  ASSERT_TRUE(window.Ok()) << window.Error();
  Engine& engine = window.GetEngine();
  RegisterScenes(engine.Scenes(),
                 std::make_shared<const GameData>(testing_support::GameHarness::Data()),
                 GameOptions{});
  engine.Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, GetParam().selected);
  ASSERT_EQ(engine.Scenes().LoadNow(engine, "Character"), SceneLoadStatus::Scheduled);
  window.RenderFrame();
  const FrameImage image = window.RenderFrame();

  const auto* carousel = engine.FindComponent<CharacterManager>();
  ASSERT_NE(carousel, nullptr);
  const CharacterInforController& centred = *carousel->currentCharacterController;
  ASSERT_EQ(centred.IsUnlocked(), GetParam().unlocked);
  // The middle of the body, a little below its centre: the face and belly, not an eye.
  const Bounds body = centred.meshRenderer->WorldBounds();
  const glm::vec3 point = body.Center() - glm::vec3(0.0F, body.Size().y * 0.15F, 0.0F);
  const Color32 pixel = PixelAtWorld(image, *engine.Rendering().MainCamera(), point);
  if (GetParam().unlocked) {
    EXPECT_GT(Luminance(pixel), 110.0) << pixel;
  } else {
    EXPECT_LT(Luminance(pixel), 60.0) << pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, CharacterSceneRenderingTest,
                         testing::Values(LookCase{"FreeAndUnlocked", 0, true},
                                         LookCase{"PricedAndLocked", 1, false}),
                         [](const testing::TestParamInfo<LookCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace skyhop
