// When the bots' finger may go down on a button: it takes taps and has held still.
#include <gtest/gtest.h>

#include "autopilot/SteadyButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"

namespace skyhop {
namespace {

using namespace testing_ui;

class SteadyButtonTest : public testing::Test {
 protected:
  // How many looks it takes until `steady` calls the button ready; 0 for never, within `limit`.
  int LooksUntilReady(SteadyButton& steady, int limit = 20) {
    for (int look = 1; look <= limit; ++look) {
      if (steady.Ready(&button)) {
        return look;
      }
    }
    return 0;
  }

  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
  int clicks = 0;
  Button& button = MakeButton(engine, canvas, {0, 0}, clicks);
};

class SteadyFramesTest : public SteadyButtonTest, public testing::WithParamInterface<int> {};

// The first look only notes the place; each later one still there counts a frame.
TEST_P(SteadyFramesTest, IsReadyOnceItHasHeldStillForItsFrames) {
  SteadyButton steady(GetParam());
  EXPECT_EQ(LooksUntilReady(steady), GetParam() + 1);
  EXPECT_EQ(LooksUntilReady(steady), GetParam() + 1) << "the next press waits as long again";
}

// Three for the flow pilot, five for a scripted press.
INSTANTIATE_TEST_SUITE_P(Frames, SteadyFramesTest, testing::Values(3, 5));

TEST_F(SteadyButtonTest, AMoveStartsTheCountAgain) {
  SteadyButton steady(3);
  EXPECT_FALSE(steady.Ready(&button));
  EXPECT_FALSE(steady.Ready(&button));
  button.Owner().GetComponent<RectTransform>()->SetAnchoredPosition({40.0F, 0.0F});
  EXPECT_EQ(LooksUntilReady(steady), 4);
}

TEST_F(SteadyButtonTest, NoButtonIsNeverReady) {
  SteadyButton steady(3);
  for (int look = 0; look < 10; ++look) {
    EXPECT_FALSE(steady.Ready(nullptr));
  }
}

enum class SteadyRefusal { OwnFlag, GroupAbove, InactiveObject };

class RefusingSteadyButtonTest : public SteadyButtonTest,
                                 public testing::WithParamInterface<SteadyRefusal> {};

// A button that would not take the tap is never pressed, however still it holds: a group above
// it that refuses taps (a panel still fading in) counts as much as the button's own switch.
TEST_P(RefusingSteadyButtonTest, IsNeverReadyWhileItRefusesTaps) {
  switch (GetParam()) {
    case SteadyRefusal::OwnFlag:
      button.SetInteractable(false);
      break;
    case SteadyRefusal::GroupAbove: {
      GameObject& holder = MakeFullPanel(engine, canvas, "Holder").Owner();
      holder.AddComponent<CanvasGroup>().SetInteractable(false);
      button.GetTransform().SetParent(&holder.GetTransform(), false);
      break;
    }
    case SteadyRefusal::InactiveObject:
      button.Owner().SetActive(false);
      break;
  }
  SteadyButton steady(3);
  EXPECT_EQ(LooksUntilReady(steady), 0);
  EXPECT_EQ(SteadyButton::Find(engine, "Button"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusingSteadyButtonTest,
                         testing::Values(SteadyRefusal::OwnFlag, SteadyRefusal::GroupAbove,
                                         SteadyRefusal::InactiveObject));

TEST_F(SteadyButtonTest, FindTakesTheFirstOfThatNameThatTakesTaps) {
  Button& second = MakeButton(engine, canvas, {0, 300}, clicks);
  EXPECT_EQ(SteadyButton::Find(engine, "Button"), &button);
  button.SetInteractable(false);
  EXPECT_EQ(SteadyButton::Find(engine, "Button"), &second);
  EXPECT_EQ(SteadyButton::Find(engine, "Nothing"), nullptr);
}

}  // namespace
}  // namespace skyhop
