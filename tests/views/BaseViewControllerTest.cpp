#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "views/BaseViewController.h"
#include "views/LoadingManager.h"

namespace skyhop {
namespace {

class TestView final : public Cloneable<TestView, BaseViewController> {};

// A view with one panel on a canvas, in a bare headless engine (frames of exactly 1/60 s).
struct ViewFixture {
  Engine engine{EngineConfig{}};
  GameObject& canvas = engine.CreateObject("Canvas");
  TestView& view = canvas.AddComponent<TestView>();
  RectTransform& panel = engine.CreateObject("Panel", &canvas).AddComponent<RectTransform>();
  CanvasGroup& group = panel.Owner().AddComponent<CanvasGroup>();
  ViewFixture() {
    canvas.AddComponent<Canvas>();
    engine.RunFrame();  // so the frame a tween starts in has a step of 1/60 s
  }
};

struct SkipCase {
  glm::vec2 current;
  glm::vec2 target;
  bool moves;
};

class MovePanelSkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(MovePanelSkipTest, LeavesAPanelOnItsTargetToTheNearestUnitExactlyWhereItIs) {
  const SkipCase& c = GetParam();
  ViewFixture f;
  f.panel.SetAnchoredPosition(c.current);
  const glm::vec2 start{300.0F, 300.0F};
  f.view.MovePanel(f.panel, start, c.target, 0.5F);
  const glm::vec2 after = f.panel.AnchoredPosition();
  if (c.moves) {
    EXPECT_NE(after, c.current) << "the move runs from the start at once";
    EXPECT_LT(after.x, start.x) << "the first eased step is applied in the starting frame";
  } else {
    EXPECT_EQ(after, c.current) << "not even moved to the start";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovePanelSkipTest,
    ::testing::Values(SkipCase{{0.4F, -10.2F}, {0.0F, -10.0F}, false},
                      SkipCase{{0.5F, -10.0F}, {0.0F, -10.0F}, false},   // 0.5 rounds to 0
                      SkipCase{{-0.5F, -9.5F}, {0.0F, -10.0F}, false},   // -9.5 rounds to -10
                      SkipCase{{0.0F, -11.5F}, {0.0F, -10.0F}, true},    // -11.5 rounds to -12
                      SkipCase{{1.5F, -10.0F}, {0.0F, -10.0F}, true},    // 1.5 rounds to 2
                      SkipCase{{0.5F, -10.0F}, {0.5F, -10.0F}, true}));  // fractional target

struct FactorCase {
  float elapsed;
  float expected;
};

class TweenFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(TweenFactorTest, EasesOutWithoutClampingTheElapsedTime) {
  EXPECT_FLOAT_EQ(BaseViewController::TweenFactor(GetParam().elapsed, 1.0F), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenFactorTest,
                         ::testing::Values(FactorCase{0.0F, 0.0F}, FactorCase{0.5F, 0.9375F},
                                           FactorCase{1.0F, 1.0F}, FactorCase{1.5F, 0.9375F},
                                           FactorCase{2.0F, 0.0F}, FactorCase{3.0F, 0.0F}));

TEST(BaseViewControllerTest, AFrameStepBeyondTwiceTheDurationLeavesTheElementAtItsStart) {
  ViewFixture f;
  f.panel.SetAnchoredPosition({50.0F, 50.0F});
  // One frame of 1/60 s is more than twice 0.005 s: the only value applied is the start.
  f.view.MovePanel(f.panel, {100.0F, 0.0F}, {0.0F, 0.0F}, 0.005F);
  f.engine.RunFrame();
  f.engine.RunFrame();
  EXPECT_EQ(f.panel.AnchoredPosition(), glm::vec2(100.0F, 0.0F));
}

TEST(BaseViewControllerTest, AScaleTweenEndsNearItsTargetWithADepthOfZero) {
  ViewFixture f;
  f.view.ScalePanel(f.panel, {0.0F, 0.0F}, {1.0F, 1.0F}, 0.5F);
  EXPECT_EQ(f.panel.LocalScale().z, 0.0F) << "from the first frame";
  for (int i = 0; i < 60; ++i) {
    f.engine.RunFrame();
  }
  const glm::vec3 scale = f.panel.LocalScale();
  EXPECT_NEAR(scale.x, 1.0F, 1e-3F);
  EXPECT_NEAR(scale.y, 1.0F, 1e-3F);
  EXPECT_EQ(scale.z, 0.0F);
}

TEST(BaseViewControllerTest, AFadeInWithoutDelayChangesNothingInItsStartingFrame) {
  ViewFixture f;
  f.group.SetAlpha(0.3F);
  f.view.FadeInGroup(f.group, 1.0F, 0.0F);
  EXPECT_EQ(f.group.Alpha(), 0.3F);
  f.engine.RunFrame();
  EXPECT_NEAR(f.group.Alpha(), BaseViewController::TweenFactor(1.0F / 60.0F, 1.0F), 1e-5F)
      << "the fade starts from transparent once the wait has passed";
}

TEST(BaseViewControllerTest, AFadeOutStartsOpaqueAtOnceAndEndsNearlyTransparent) {
  ViewFixture f;
  f.group.SetAlpha(0.2F);
  f.view.FadeOutGroup(f.group, 0.25F);
  EXPECT_GT(f.group.Alpha(), 0.2F);
  for (int i = 0; i < 30; ++i) {
    f.engine.RunFrame();
  }
  EXPECT_NEAR(f.group.Alpha(), 0.0F, 1e-3F);
}

TEST(BaseViewControllerTest, DeactivatingTheViewStopsItsTweens) {
  ViewFixture f;
  f.view.MovePanel(f.panel, {0.0F, 300.0F}, {0.0F, 0.0F}, 0.5F);
  f.engine.RunFrame();
  const glm::vec2 stopped = f.panel.AnchoredPosition();
  f.canvas.SetActive(false);
  f.engine.RunFrame();
  EXPECT_EQ(f.panel.AnchoredPosition(), stopped);
}

TEST(BaseViewControllerTest, AnElementDestroyedMidTweenEndsItsTweensAndLeavesTheOthers) {
  ViewFixture f;
  RectTransform& other = f.engine.CreateObject("Other", &f.canvas).AddComponent<RectTransform>();
  f.view.MovePanel(f.panel, {0.0F, 300.0F}, {0.0F, 0.0F}, 0.5F);
  f.view.ScalePanel(f.panel, {0.0F, 0.0F}, {1.0F, 1.0F}, 0.5F);
  f.view.FadeOutGroup(f.group, 0.5F);
  f.view.MovePanel(other, {0.0F, 300.0F}, {0.0F, 0.0F}, 0.5F);
  f.engine.RunFrame();
  f.engine.Destroy(f.panel.Owner());
  for (int i = 0; i < 40; ++i) {
    f.engine.RunFrame();
  }
  EXPECT_NEAR(other.AnchoredPosition().y, 0.0F, 1e-3F);
}

TEST(BaseViewControllerTest, LoadSceneWaitsThenGoesThroughTheLoadingScene) {
  ViewFixture f;
  bool loadingBuilt = false;
  f.engine.Scenes().Register("Loading", [&loadingBuilt](Engine&) { loadingBuilt = true; });
  f.view.LoadScene("Character", 0.25F);
  for (int i = 0; i < 13; ++i) {
    f.engine.RunFrame();
  }
  EXPECT_FALSE(loadingBuilt) << "still waiting at 13 frames";
  for (int i = 0; i < 4; ++i) {
    f.engine.RunFrame();
  }
  EXPECT_TRUE(loadingBuilt);
  EXPECT_EQ(LoadingManager::TargetScene(f.engine), "Character");
}

}  // namespace
}  // namespace skyhop
