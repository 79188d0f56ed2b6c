#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "support/GameHarness.h"
#include "views/LoadingManager.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

TEST(LoadingManagerTest, ShowsTheLoadingScreenForItsProgressThenLoadsTheTarget) {
  testing_support::GameHarness harness;
  harness.Load("Home");
  LoadingManager::SetTargetScene("Character");
  ASSERT_EQ(harness.GetEngine().Scenes().LoadScene("Loading"), SceneLoadStatus::Scheduled);
  harness.RunFrames(2);
  EXPECT_EQ(ViewManager::Instance(harness.GetEngine())->ActiveViewType(), ViewType::LOADING_VIEW);
  harness.RunFrames(46);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Loading")
      << "48 progress steps of at least a frame each come first";
  harness.RunFrames(6);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Character");
}

}  // namespace
}  // namespace skyhop
