// A screen names its main and back buttons; Confirm and Back press them, and the main button
// wears the focus ring.
#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

class ScreenButtonsTest : public testing::Test {
 protected:
  void SetUp() override { engine.Ui().SetScreenButtons(&play, &close); }

  void Press(Keyboard::Key key) {
    engine.Keys().QueuePress(key);
    engine.RunFrame();
  }

  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
  int plays = 0;
  int closes = 0;
  int others = 0;
  Button& play = MakeButton(engine, canvas, {0, 300}, plays);
  Button& close = MakeButton(engine, canvas, {0, -300}, closes);
  Button& other = MakeButton(engine, canvas, {300, 0}, others);
};

TEST_F(ScreenButtonsTest, ConfirmClicksTheMainButtonAndBackTheBackButton) {
  Press(Keyboard::Key::Confirm);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(closes, 0);
  Press(Keyboard::Key::Back);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(others, 0);
  engine.RunFrame();
  EXPECT_EQ(plays + closes, 2) << "one press, one click";
}

TEST_F(ScreenButtonsTest, AKeyPressShowsTheButtonsPressAnimation) {
  Press(Keyboard::Key::Confirm);
  engine.RunFrame();
  EXPECT_LT(play.DrawScale(), 1.0F);
}

TEST_F(ScreenButtonsTest, ButtonsThatAreHiddenOrRefuseTapsAreNotPressed) {
  play.SetInteractable(false);
  close.Owner().SetActive(false);
  Press(Keyboard::Key::Confirm);
  Press(Keyboard::Key::Back);
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(engine.Ui().FocusedButton(), nullptr);
}

TEST_F(ScreenButtonsTest, AScreenWithoutNamedButtonsIgnoresTheKeys) {
  engine.Ui().SetScreenButtons(nullptr, nullptr);
  Press(Keyboard::Key::Confirm);
  Press(Keyboard::Key::Back);
  EXPECT_EQ(plays + closes + others, 0);
}

TEST_F(ScreenButtonsTest, ANamedButtonDestroyedIsForgotten) {
  engine.Destroy(play.Owner());
  engine.RunFrame();
  Press(Keyboard::Key::Confirm);
  EXPECT_EQ(engine.Ui().FocusedButton(), nullptr);
}

// A key presses a button only where a tap on its centre would reach it and it can be seen.
struct UnreachableCase {
  const char* name;
  void (*hide)(Engine& engine, Button& button);
};

class UnreachableButtonTest : public ScreenButtonsTest,
                              public testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableButtonTest, IsNeitherPressedNorRinged) {
  GetParam().hide(engine, play);
  engine.RunFrame();
  EXPECT_EQ(engine.Ui().FocusedButton(), nullptr);
  Press(Keyboard::Key::Confirm);
  EXPECT_EQ(plays, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnreachableButtonTest,
    testing::Values(
        UnreachableCase{
            "CoveredByAPanelAbove",
            [](Engine& engine, Button& button) {
              GameObject& above = MakeCanvas(engine, 1);
              MakePanel(engine, above, {0, 300}, {400, 300}).Owner().AddComponent<Image>();
              (void)button;
            }},
        UnreachableCase{"FadedOut",
                        [](Engine& /*engine*/, Button& button) {
                          button.Owner().AddComponent<CanvasGroup>().SetAlpha(0.0F);
                        }},
        UnreachableCase{"ShrunkToNothing",
                        [](Engine& /*engine*/, Button& button) {
                          button.GetTransform().SetLocalScale(glm::vec3(0.0F));
                        }}),
    [](const testing::TestParamInfo<UnreachableCase>& testCase) { return testCase.param.name; });

TEST_F(ScreenButtonsTest, APointerPressHidesTheRingUntilTheNextKey) {
  const auto drawn = [this] {
    const auto& screen = engine.GetScreen();
    return engine.Ui().BuildDrawList(screen.width, screen.height).vertices.size();
  };
  const std::size_t ringed = drawn();
  Tap(engine, CentreOf(other));
  EXPECT_EQ(drawn(), ringed - 16) << "no ring after a tap";
  EXPECT_EQ(engine.Ui().FocusedButton(), &play) << "though Enter would still press play";
  Press(Keyboard::Key::Left);
  EXPECT_EQ(drawn(), ringed);
}

// The ring is four bands just outside the main button's rectangle, drawn after everything.
TEST_F(ScreenButtonsTest, TheFocusRingFramesTheMainButton) {
  const auto& screen = engine.GetScreen();
  const std::size_t without = [&] {
    engine.Ui().SetScreenButtons(nullptr, nullptr);
    return engine.Ui().BuildDrawList(screen.width, screen.height).vertices.size();
  }();
  engine.Ui().SetScreenButtons(&play, &close);
  const UiDrawList& list = engine.Ui().BuildDrawList(screen.width, screen.height);
  ASSERT_EQ(list.vertices.size(), without + 16);
  const UiRect button = play.Owner().GetComponent<RectTransform>()->ScreenRect();
  UiRect ring{list.vertices[without].position, list.vertices[without].position};
  for (std::size_t i = without; i < list.vertices.size(); ++i) {
    ring.min = glm::min(ring.min, list.vertices[i].position);
    ring.max = glm::max(ring.max, list.vertices[i].position);
    EXPECT_FALSE(button.Contains(list.vertices[i].position) &&
                 button.Contains(list.vertices[i].position + glm::vec2(0.5F)))
        << "no band covers the button itself";
  }
  EXPECT_LT(ring.min.x, button.min.x);
  EXPECT_LT(ring.min.y, button.min.y);
  EXPECT_GT(ring.max.x, button.max.x);
  EXPECT_GT(ring.max.y, button.max.y);
  EXPECT_LT(ring.max.x - button.max.x, 30.0F) << "close around it, not the whole screen";
}

}  // namespace
}  // namespace skyhop
