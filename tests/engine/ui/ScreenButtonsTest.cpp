// A screen names its main and back buttons; Confirm and Back press them, and the main button
// wears the focus ring.
#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
  EXPECT_EQ(drawn(), ringed - 4) << "no ring after a tap";
  EXPECT_EQ(engine.Ui().FocusedButton(), &play) << "though Enter would still press play";
  Press(Keyboard::Key::Left);
  EXPECT_EQ(drawn(), ringed);
}

// The ring is one rounded band just outside the main button, drawn after everything: its corners
// are the button's grown by the gap and the band, and all of it scales with the screen.
struct RingCase {
  Screen screen;
  float cornerRadius;  // layout units
};

class FocusRingTest : public ScreenButtonsTest, public testing::WithParamInterface<RingCase> {};

TEST_P(FocusRingTest, FollowsTheButtonsCornersAndScalesWithTheScreen) {
  const RingCase& c = GetParam();
  engine.GetScreen() = c.screen;
  play.SetCornerRadius(c.cornerRadius);
  const std::size_t without = [&] {
    engine.Ui().SetScreenButtons(nullptr, nullptr);
    return engine.Ui().BuildDrawList(c.screen.width, c.screen.height).vertices.size();
  }();
  engine.Ui().SetScreenButtons(&play, &close);
  const UiDrawList& list = engine.Ui().BuildDrawList(c.screen.width, c.screen.height);
  ASSERT_EQ(list.vertices.size(), without + 4);
  const float scale =
      Canvas::ScaleFor({static_cast<float>(c.screen.width), static_cast<float>(c.screen.height)});
  const UiRect button = play.Owner().GetComponent<RectTransform>()->ScreenRect();
  UiRect ring{list.vertices[without].position, list.vertices[without].position};
  for (std::size_t i = without; i < list.vertices.size(); ++i) {
    ring.min = glm::min(ring.min, list.vertices[i].position);
    ring.max = glm::max(ring.max, list.vertices[i].position);
  }
  const UiVertex& corner = list.vertices[without];
  EXPECT_EQ(corner.mode, static_cast<float>(UiPaintMode::RoundedBox));
  constexpr float kReach = 18.0F;  // the gap and the band, in layout units
  EXPECT_NEAR(button.min.x - ring.min.x, kReach * scale, 0.01F);
  EXPECT_NEAR(ring.max.y - button.max.y, kReach * scale, 0.01F);
  EXPECT_NEAR(corner.shape.z, (c.cornerRadius + kReach) * scale, 0.01F) << "corner radius";
  EXPECT_NEAR(corner.shape.w, 10.0F * scale, 0.01F) << "band width";
  EXPECT_GT(corner.shape.w, 0.0F) << "a band, not a filled shape over the button";
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusRingTest,
                         testing::Values(RingCase{{540, 960}, 0.0F}, RingCase{{540, 960}, 50.0F},
                                         RingCase{{1440, 2560}, 0.0F},
                                         RingCase{{1440, 2560}, 50.0F}));

}  // namespace
}  // namespace skyhop
