#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

class ButtonTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
  int clicks = 0;
  Button& button = MakeButton(engine, canvas, {0, 0}, clicks);
  const glm::vec2 onButton = CentreOf(button);
  const glm::vec2 offButton{5.0F, 5.0F};
};

TEST_F(ButtonTest, ATapCallsTheHandlerOnce) {
  Tap(engine, onButton);
  EXPECT_EQ(clicks, 1);
  engine.RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressAndReleaseInOneFrameIsATap) {
  engine.Input().QueuePress(onButton);
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonDoesNotClick) {
  engine.Input().QueuePress(onButton);
  engine.RunFrame();
  EXPECT_TRUE(button.IsPressed());
  engine.Input().QueueMove(offButton);
  engine.RunFrame();
  EXPECT_FALSE(button.IsPressed()) << "dragged off, it no longer shows pressed";
  engine.Input().QueueRelease(offButton);
  engine.RunFrame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, APressThatStartedElsewhereDoesNotClickOnRelease) {
  engine.Input().QueuePress(offButton);
  engine.RunFrame();
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheGameStillSeesThePressAndTheRelease) {
  engine.Input().QueuePress(onButton);
  engine.RunFrame();
  EXPECT_TRUE(engine.Input().WentDown());
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_TRUE(engine.Input().WentUp());
}

// Ways a button comes to refuse taps.
enum class Refusal { OwnFlag, GroupAbove, InactiveObject, DisabledButton };

class RefusingButtonTest : public ButtonTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusingButtonTest, DoesNothingAndIsNotSelected) {
  switch (GetParam()) {
    case Refusal::OwnFlag:
      button.SetInteractable(false);
      break;
    case Refusal::GroupAbove: {
      GameObject& holder = MakeFullPanel(engine, canvas, "Holder").Owner();
      holder.AddComponent<CanvasGroup>().SetInteractable(false);
      button.GetTransform().SetParent(&holder.GetTransform(), false);
      break;
    }
    case Refusal::InactiveObject:
      button.Owner().SetActive(false);
      break;
    case Refusal::DisabledButton:
      button.SetEnabled(false);
      break;
  }
  Tap(engine, onButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(engine.Ui().SelectedControl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusingButtonTest,
                         testing::Values(Refusal::OwnFlag, Refusal::GroupAbove,
                                         Refusal::InactiveObject, Refusal::DisabledButton));

TEST_F(ButtonTest, ARefusingButtonIsDrawnGreyed) {
  engine.GetScreen() = {1080, 1920};
  const auto colourOf = [&] {
    const UiDrawList& list = engine.Ui().BuildDrawList(1080, 1920);
    for (const UiDrawItem& item : list.items) {
      if (item.object == &button.Owner() && item.vertexCount > 0) {
        return list.vertices[item.firstVertex].color;
      }
    }
    return Color32{0, 0, 0, 0};
  };
  button.Owner().GetComponent<Image>()->SetColor({1.0F, 0.2F, 0.2F, 1.0F});
  const Color32 normal = colourOf();
  button.SetInteractable(false);
  const Color32 greyed = colourOf();
  EXPECT_EQ(normal, (Color32{255, 51, 51, 255}));
  EXPECT_EQ(greyed.r, greyed.g) << "grey has no hue";
  EXPECT_EQ(greyed.g, greyed.b);
  EXPECT_LT(greyed.a, normal.a) << "and is faded";
}

// A screen may answer a refused tap itself (a shop's "not yet"): the press is the button's, the
// answer runs once on release, the click never, and the button keeps the colours it was given.
TEST_F(ButtonTest, ARefusingButtonWithAnAnswerTakesThePressAndAnswersOnRelease) {
  int answers = 0;
  button.SetInteractable(false);
  button.SetOnRefusedTap([&answers] { ++answers; });
  button.SetGreyedWhenRefusing(false);
  button.Owner().GetComponent<Image>()->SetColor({1.0F, 0.2F, 0.2F, 1.0F});
  engine.Input().QueuePress(onButton);
  engine.RunFrame();
  EXPECT_EQ(engine.Ui().SelectedControl(), &button);
  EXPECT_FALSE(button.IsPressed()) << "it does not sink as one taking the tap would";
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(clicks, 0);
  engine.GetScreen() = {1080, 1920};
  const UiDrawList& list = engine.Ui().BuildDrawList(1080, 1920);
  for (const UiDrawItem& item : list.items) {
    if (item.object == &button.Owner() && item.vertexCount > 0) {
      EXPECT_EQ(list.vertices[item.firstVertex].color, (Color32{255, 51, 51, 255}));
    }
  }
}

// A panel over the button in a group; whether the tap gets through depends on the group.
class CoveringGroupTest : public ButtonTest, public testing::WithParamInterface<bool> {};

TEST_P(CoveringGroupTest, AGroupThatBlocksTapsStopsThemAndOneThatDoesNotLetsThemThrough) {
  const bool blocks = GetParam();
  RectTransform& cover = MakeFullPanel(engine, canvas, "Cover");
  cover.Owner().AddComponent<CanvasGroup>().SetBlocksTaps(blocks);
  RectTransform& shade = MakeFullPanel(engine, cover.Owner(), "Shade");
  shade.Owner().AddComponent<Image>().SetColor({0, 0, 0, 0.5F});
  Tap(engine, onButton);
  EXPECT_EQ(clicks, blocks ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(BlocksTaps, CoveringGroupTest, testing::Bool());

TEST_F(ButtonTest, AnImageDrawnOverTheButtonTakesTheTap) {
  MakePanel(engine, canvas, {0, 0}, {50, 50}, "Badge").Owner().AddComponent<Image>();
  Tap(engine, onButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATapOnALabelOrIconInsideTheButtonClicksIt) {
  RectTransform& icon = MakePanel(engine, button.Owner(), {0, 0}, {50, 50}, "Icon");
  icon.Owner().AddComponent<Image>().SetIcon(0xF04B);
  Tap(engine, onButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AHigherCanvasTakesTapsFirst) {
  GameObject& over = MakeCanvas(engine, 1);
  int overClicks = 0;
  MakeButton(engine, over, {0, 0}, overClicks);
  Tap(engine, onButton);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(clicks, 0);

  over.GetComponent<Canvas>()->SetSortOrder(-1);
  Tap(engine, onButton);
  EXPECT_EQ(clicks, 1) << "sorted below, the first canvas is on top";
}

TEST_F(ButtonTest, TheSelectedControlFollowsPresses) {
  int otherClicks = 0;
  Button& other = MakeButton(engine, canvas, {0, 400}, otherClicks);
  UiSystem& ui = engine.Ui();
  EXPECT_EQ(ui.SelectedControl(), nullptr);

  engine.Input().QueuePress(onButton);
  engine.RunFrame();
  EXPECT_EQ(ui.SelectedControl(), &button) << "selected as soon as it is pressed";
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_EQ(ui.SelectedControl(), &button) << "and stays selected after the tap";

  Tap(engine, CentreOf(other));
  EXPECT_EQ(ui.SelectedControl(), &other);

  engine.Input().QueuePress(offButton);
  engine.RunFrame();
  EXPECT_EQ(ui.SelectedControl(), nullptr) << "a press on nothing clears it";
}

TEST_F(ButtonTest, TheSelectionIsVisibleToComponentsInTheFrameOfThePress) {
  struct Watcher final : Cloneable<Watcher> {
    bool sawSelection = false;
    void Update() override {
      sawSelection = GetEngine().Input().WentDown() && GetEngine().Ui().SelectedControl();
    }
  };
  auto& watcher = engine.CreateObject("Watcher").AddComponent<Watcher>();
  engine.Input().QueuePress(onButton);
  engine.RunFrame();
  EXPECT_TRUE(watcher.sawSelection);
}

TEST_F(ButtonTest, ADestroyedSelectionReadsAsNone) {
  Tap(engine, onButton);
  engine.Destroy(button.Owner());
  EXPECT_EQ(engine.Ui().SelectedControl(), nullptr);
}

TEST_F(ButtonTest, ThePressAnimationShrinksTheButtonAndEasesBack) {
  EXPECT_FLOAT_EQ(button.DrawScale(), 1.0F);
  engine.Input().QueuePress(onButton);
  for (int frame = 0; frame < 10; ++frame) {
    engine.RunFrame();
  }
  EXPECT_NEAR(button.DrawScale(), button.PressedScale(), 1e-5F);
  engine.Input().QueueRelease(onButton);
  engine.RunFrame();
  EXPECT_GT(button.DrawScale(), button.PressedScale());
  EXPECT_LT(button.DrawScale(), 1.0F);
  for (int frame = 0; frame < 30; ++frame) {
    engine.RunFrame();
  }
  EXPECT_FLOAT_EQ(button.DrawScale(), 1.0F);
}

TEST_F(ButtonTest, AQuickTapStillShowsThePressBeforeEasingBack) {
  Tap(engine, onButton);
  float smallest = 1.0F;
  for (int frame = 0; frame < 30; ++frame) {
    engine.RunFrame();
    smallest = std::min(smallest, button.DrawScale());
  }
  EXPECT_NEAR(smallest, button.PressedScale(), 1e-5F);
  EXPECT_FLOAT_EQ(button.DrawScale(), 1.0F);
}

// A view that owns a button handler; clones of the view must click their own view.
struct CountingView final : Cloneable<CountingView> {
  int clicks = 0;
};

TEST(ButtonCloneTest, AClonedHandlerCapturingARefReachesTheClonesComponent) {
  Engine engine{EngineConfig{}};
  GameObject& templateRoot = MakeCanvas(engine);
  auto& view = templateRoot.AddComponent<CountingView>();
  int unused = 0;
  Button& button = MakeButton(engine, templateRoot, {0, 0}, unused);
  button.SetOnClick([target = Ref<CountingView>(view)] {
    if (target) {
      ++target->clicks;
    }
  });
  templateRoot.SetActive(false);

  GameObject& copy = engine.Objects().Clone(templateRoot);
  copy.SetActive(true);
  Tap(engine, CentreOf(*copy.GetComponentInChildren<Button>()));
  EXPECT_EQ(copy.GetComponent<CountingView>()->clicks, 1);
  EXPECT_EQ(view.clicks, 0);
}

}  // namespace
}  // namespace skyhop
