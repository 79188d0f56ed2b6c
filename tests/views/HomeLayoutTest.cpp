#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"
#include "views/HomeManager.h"
#include "views/HomeViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

}  // namespace

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << " x " << screen.height;
}

namespace {

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

UiRect RectOf(const Ref<RectTransform>& element) {
  return element->ScreenRect();
}

// Where the preview character stands on the screen: its bounds' corners as the camera sees them.
UiRect PreviewOnScreen(Engine& engine) {
  const Bounds bounds = engine.FindComponent<HomeManager>()->meshRenderer->WorldBounds();
  const Camera& camera = *engine.FindComponent<Camera>();
  UiRect rect{glm::vec2(1e9F), glm::vec2(-1e9F)};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 point{(corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                          (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                          (corner & 4) != 0 ? bounds.max.z : bounds.min.z};
    const glm::vec2 at(camera.WorldToScreen(point));
    rect.min = glm::min(rect.min, at);
    rect.max = glm::max(rect.max, at);
  }
  return rect;
}

class HomeLayoutTest : public testing::TestWithParam<Screen> {
 protected:
  HomeLayoutTest() {
    harness.GetEngine().GetScreen() = GetParam();
    harness.Load("Home");
    harness.RunSeconds(1.1);
    view = ViewManager::Instance(harness.GetEngine())->GetHomeViewController();
  }
  GameHarness harness;
  HomeViewController* view = nullptr;
};

TEST_P(HomeLayoutTest, TitleLevelPlayAndBankKeepClearOfEachOtherAndOfThePreview) {
  const UiRect preview = PreviewOnScreen(harness.GetEngine());
  const UiRect bank =
      view->totalCoinsText->Owner().Parent()->GetComponent<RectTransform>()->ScreenRect();
  const std::array<std::pair<const char*, UiRect>, 4> parts{{
      {"title", RectOf(view->gameNameTrans)},
      {"level", view->currentLevelText->Owner().GetComponent<RectTransform>()->ScreenRect()},
      {"play", RectOf(view->playButtonTrans)},
      {"bank", bank},
  }};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_FALSE(Overlap(parts[i].second, preview)) << parts[i].first << " covers the preview";
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
          << parts[i].first << " and " << parts[j].first << " overlap";
    }
  }
}

TEST_P(HomeLayoutTest, EveryButtonIsAtLeastAThumbWide) {
  const float perUnit = Canvas::ScaleFor(
      {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
  for (const Button* button : view->Owner().GetComponentsInChildren<Button>()) {
    const glm::vec2 units =
        button->Owner().GetComponent<RectTransform>()->ScreenRect().Size() / perUnit;
    EXPECT_GE(std::min(units.x, units.y), 120.0F - 0.5F) << button->Owner().Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeLayoutTest,
                         testing::Values(Screen{540, 960}, Screen{1280, 720}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace skyhop
