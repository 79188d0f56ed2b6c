// Where the character screen's name, buttons and price stand on phones from small to large and
// on a landscape window: inside the safe margin, clear of each other and of the stage.
#include <array>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ScreenSizes.h"
#include "support/UiRectOverlap.h"
#include "views/CharacterManager.h"
#include "views/CharacterViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

constexpr float kSafeMargin = 48.0F;

using testing_support::Overlap;

UiRect RectOf(const GameObject& object) {
  return object.GetComponent<RectTransform>()->ScreenRect();
}

// The stage's front and top as the camera sees them in the middle of the screen, where it
// comes lowest (the stage runs along z, away from the camera on either side).
UiRect StageOnScreen(Engine& engine) {
  const GameObject* podium = engine.Objects().FindObject("Podium");
  EXPECT_NE(podium, nullptr);
  const Bounds bounds = podium->GetComponent<MeshRenderer>()->WorldBounds();
  const Camera& camera = *engine.FindComponent<Camera>();
  UiRect rect{glm::vec2(1e9F), glm::vec2(-1e9F)};
  for (int corner = 0; corner < 4; ++corner) {
    const glm::vec3 point{(corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                          (corner & 2) != 0 ? bounds.max.y : bounds.min.y, 0.0F};
    const glm::vec2 at(camera.WorldToScreen(point));
    rect.min = glm::min(rect.min, at);
    rect.max = glm::max(rect.max, at);
  }
  return rect;
}

class CharacterLayoutTest : public testing::TestWithParam<Screen> {
 protected:
  CharacterLayoutTest() {
    // A locked character is centred, so the price shows.
    harness.GetEngine().GetScreen() = GetParam();
    harness.GetEngine().Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, 1);
    harness.Load("Character");
    harness.RunSeconds(1.0);
    view = ViewManager::Instance(harness.GetEngine())->GetCharacterViewController();
  }
  // Whether `rect` keeps the safe margin from every edge of the screen.
  [[nodiscard]] testing::AssertionResult InsideTheMargin(const char* what,
                                                         const UiRect& rect) const {
    const Screen screen = GetParam();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float margin = kSafeMargin * Canvas::ScaleFor(size) - 0.5F;
    if (rect.min.x >= margin && rect.min.y >= margin && rect.max.x <= size.x - margin &&
        rect.max.y <= size.y - margin) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << what << " spans (" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x
           << ", " << rect.max.y << "), within " << margin << " px of an edge";
  }

  GameHarness harness;
  CharacterViewController* view = nullptr;
};

TEST_P(CharacterLayoutTest, PriceNameAndButtonKeepTheSafeMarginAndClearOfEachOther) {
  ASSERT_TRUE(view->unlockButton->Owner().ActiveInScene());
  const GameObject& tag = *view->priceTagTrans->Owner().Find("Shadow");
  const std::array<std::pair<const char*, UiRect>, 3> parts{{
      {"price tag with its shadow", RectOf(tag)},
      {"name", RectOf(view->characterNameText->Owner())},
      {"unlock", RectOf(view->unlockButton->Owner())},
  }};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(InsideTheMargin(parts[i].first, parts[i].second));
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
          << parts[i].first << " and " << parts[j].first << " overlap";
    }
  }
}

TEST_P(CharacterLayoutTest, TheNameStandsBelowTheStage) {
  const UiRect stage = StageOnScreen(harness.GetEngine());
  const UiRect name = RectOf(view->characterNameText->Owner());
  EXPECT_LT(name.max.y, stage.min.y) << "the name's top at " << name.max.y
                                     << " px, the stage's front edge at " << stage.min.y << " px";
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterLayoutTest, testing_support::PhoneAndWindowScreens(),
                         testing_support::ScreenSizeName);

}  // namespace
}  // namespace skyhop
