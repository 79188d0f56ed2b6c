#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "run/LevelRecords.h"
#include "services/ServicesManager.h"
#include "support/GameHarness.h"
#include "support/ScreenSizes.h"
#include "support/UiRectOverlap.h"
#include "support/ViewTesting.h"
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

using testing_support::Overlap;

bool Inside(const UiRect& inner, const UiRect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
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

// The settings fold-out on phones from small to large and on a landscape window.
class FoldOutLayoutTest : public HomeLayoutTest {
 protected:
  [[nodiscard]] UiRect ScreenArea() const {
    return {glm::vec2(0.0F),
            {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
  }
  // The switch of each setting that shows now.
  [[nodiscard]] std::array<UiRect, 3> Switches() const {
    std::array<UiRect, 3> rects{};
    const std::array<std::pair<const Ref<RectTransform>*, const Ref<RectTransform>*>, 3> pairs{{
        {&view->soundOnButtonTrans, &view->soundOffButtonTrans},
        {&view->musicOnButtonTrans, &view->musicOffButtonTrans},
        {&view->quickSwipeOnButtonTrans, &view->quickSwipeOffButtonTrans},
    }};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const Ref<RectTransform>& shown =
          (*pairs[i].first)->Owner().ActiveSelf() ? *pairs[i].first : *pairs[i].second;
      rects[i] = RectOf(shown);
    }
    return rects;
  }
};

TEST_P(FoldOutLayoutTest, OpensBesideItsButtonOnScreenAndClearOfTheMenu) {
  testing_support::TapButton(harness, *view, "BottomPanel/SettingButton");
  harness.RunSeconds(0.8);
  const UiRect button = view->settingButton->Owner().GetComponent<RectTransform>()->ScreenRect();
  const float roundButton = button.Width();
  const std::array<UiRect, 3> switches = Switches();
  float below = button.max.y;
  for (const UiRect& control : switches) {
    EXPECT_TRUE(Inside(control, ScreenArea())) << "off the screen";
    EXPECT_LT(std::abs(control.Center().x - button.Center().x), roundButton * 0.5F)
        << "not above the setting button";
    EXPECT_GE(control.min.y, below) << "not stacked up from the setting button";
    EXPECT_LT(control.min.y - below, roundButton * 0.5F) << "a gap in the stack";
    below = control.max.y;
    for (const UiRect& other :
         {RectOf(view->playButtonTrans), RectOf(view->gameNameTrans),
          view->currentLevelText->Owner().GetComponent<RectTransform>()->ScreenRect()}) {
      EXPECT_FALSE(Overlap(control, other)) << "over the menu";
    }
  }
}

TEST_P(FoldOutLayoutTest, FoldedInItsSwitchesAreNeitherSeenNorTapped) {
  const bool soundWasOff =
      ServicesManager::Instance(harness.GetEngine())->GetSoundManager().IsSoundOff();
  const UiDrawList& drawn =
      harness.GetEngine().Ui().BuildDrawList(GetParam().width, GetParam().height);
  const auto below = [](const GameObject* object, const GameObject& panel) {
    for (; object != nullptr; object = object->Parent()) {
      if (object == &panel) {
        return true;
      }
    }
    return false;
  };
  for (const UiDrawItem& item : drawn.items) {
    for (const Ref<RectTransform>& panel :
         {view->soundButtonsTrans, view->musicButtonsTrans, view->quickSwipeButtonsTrans}) {
      if (below(item.object, panel->Owner())) {
        EXPECT_EQ(item.vertexCount, 0U) << item.object->Name() << " drawn";
      }
    }
  }
  Pointer& pointer = harness.GetEngine().Input();
  const glm::vec2 at = RectOf(view->soundOnButtonTrans).Center();
  pointer.QueuePress(at);
  harness.RunFrames(1);
  pointer.QueueRelease(at);
  harness.RunFrames(1);
  EXPECT_EQ(ServicesManager::Instance(harness.GetEngine())->GetSoundManager().IsSoundOff(),
            soundWasOff);
}

INSTANTIATE_TEST_SUITE_P(Screens, FoldOutLayoutTest, testing_support::PhoneAndWindowScreens(),
                         testing_support::ScreenSizeName);

// The records panel with every character of the roster holding a record (a level of its own,
// so each row can be told apart), on a phone's screens from small to large and on landscape
// windows.
class RecordsPanelLayoutTest : public testing::TestWithParam<Screen> {
 protected:
  RecordsPanelLayoutTest() {
    harness.GetEngine().GetScreen() = GetParam();
    int level = 1;
    for (const CharacterDescription& character : GameHarness::Data().characters) {
      harness.GetEngine().Store().SetInt(LevelRecords::KeyFor(character.name), level++);
    }
    harness.Load("Home");
    harness.RunSeconds(1.1);
    view = ViewManager::Instance(harness.GetEngine())->GetHomeViewController();
    testing_support::TapButton(harness, *view, "BottomPanel/LeaderboardButton");
  }
  [[nodiscard]] float PixelsPerUnit() const {
    return Canvas::ScaleFor(
        {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
  }
  [[nodiscard]] const Label* RowSaying(const std::string& text) const {
    for (const Ref<Label>& row : view->recordRows) {
      if (row->Text().find(text) != std::string::npos) {
        return row.Get();
      }
    }
    return nullptr;
  }
  // A part of the records' card, or the card itself for "".
  [[nodiscard]] UiRect PartOfPanel(const std::string& path) const {
    const std::string card = "Card";
    return view->recordsPanelTrans->Owner()
        .Find(path.empty() ? card : card + "/" + path)
        ->GetComponent<RectTransform>()
        ->ScreenRect();
  }

  GameHarness harness;
  HomeViewController* view = nullptr;
};

TEST_P(RecordsPanelLayoutTest, EveryCharacterWithARecordHasARowInsideThePanelClearOfTheRest) {
  ASSERT_TRUE(view->recordsPanelTrans->Owner().ActiveSelf());
  const UiRect screen{glm::vec2(0.0F), glm::vec2(static_cast<float>(GetParam().width),
                                                 static_cast<float>(GetParam().height))};
  const UiRect panel = PartOfPanel("");
  EXPECT_TRUE(Inside(panel, screen)) << "the panel runs off the screen";
  const UiRect title = PartOfPanel("Title");
  const UiRect trophy = PartOfPanel("Trophy");
  const UiRect close = PartOfPanel("CloseButton");
  std::vector<UiRect> rows;
  int level = 1;
  for (const CharacterDescription& character : GameHarness::Data().characters) {
    const std::string text = character.name + "   LEVEL " + std::to_string(level++);
    const Label* row = RowSaying(text);
    if (row == nullptr) {
      ADD_FAILURE() << "no row reads " << text;
      continue;
    }
    const UiRect rect = row->Owner().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Inside(rect, panel)) << text << " lies outside the panel";
    for (const auto& [name, part] :
         {std::pair{"title", title}, std::pair{"trophy", trophy}, std::pair{"close", close}}) {
      EXPECT_FALSE(Overlap(rect, part)) << text << " runs into the " << name;
    }
    // Neighbouring rows may share an edge, to a rounding.
    const UiRect inset{rect.min + 0.5F, rect.max - 0.5F};
    for (const UiRect& other : rows) {
      EXPECT_FALSE(Overlap(inset, other)) << text << " runs into another row";
    }
    rows.push_back(rect);
  }
}

TEST_P(RecordsPanelLayoutTest, EachRowIsOneLineOfPhoneReadableTextWithinItsOwnPlace) {
  const float perUnit = PixelsPerUnit();
  for (const Ref<Label>& row : view->recordRows) {
    SCOPED_TRACE(row->Text());
    const glm::vec2 place =
        row->Owner().GetComponent<RectTransform>()->ScreenRect().Size() / perUnit;
    // 14 pixels is about the smallest text a phone reads comfortably.
    EXPECT_GE(row->FontSize() * perUnit, 14.0F);
    EXPECT_LE(row->FontSize(), place.y) << "a line's letters reach beyond its row";
    EXPECT_LE(row->PreferredSize().x, place.x) << "the line is wider than its row";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordsPanelLayoutTest,
                         testing::Values(Screen{360, 640}, Screen{540, 960}, Screen{1440, 2560},
                                         Screen{1280, 720}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace skyhop
