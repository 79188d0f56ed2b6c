// The records and the daily reward open over the menu as modals of one style: the same dim over
// the whole screen, the same card, the same close in the same corner; nothing under either
// takes a tap.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/GameHarness.h"
#include "support/ScreenSizes.h"
#include "support/UiRectOverlap.h"
#include "support/ViewTesting.h"
#include "views/DailyRewardPanel.h"
#include "views/HomeViewController.h"
#include "views/LoadingManager.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

enum class Modal { Records, DailyReward };

struct HomeWithModal {
  GameHarness harness;
  HomeViewController* view = nullptr;

  HomeWithModal(Modal modal, Screen screen = {540, 960}) {
    harness.GetEngine().GetScreen() = screen;
    harness.Load("Home");
    harness.RunSeconds(1.1);
    view = ViewManager::Instance(harness.GetEngine())->GetHomeViewController();
    Open(modal);
  }
  void Open(Modal modal) {
    testing_support::TapButton(
        harness, *view,
        modal == Modal::Records ? "BottomPanel/LeaderboardButton" : "BottomPanel/RewardButton");
    harness.RunSeconds(DailyRewardPanel::kPopSeconds);
  }
  [[nodiscard]] bool IsOpen(Modal modal) const {
    return modal == Modal::Records ? view->recordsPanelTrans->Owner().ActiveSelf()
                                   : view->dailyRewardPanel->IsOpen();
  }
  [[nodiscard]] GameObject& Root(Modal modal) const {
    return modal == Modal::Records ? view->recordsPanelTrans->Owner()
                                   : view->dailyRewardPanel->Owner();
  }
  [[nodiscard]] UiRect Part(Modal modal, const char* path) const {
    return Root(modal).Find(path)->GetComponent<RectTransform>()->ScreenRect();
  }
};

const char* NameOf(Modal modal) {
  return modal == Modal::Records ? "Records" : "DailyReward";
}

// A finger on the menu button `name` under the open modal: it reaches nothing, and the menu
// stays as it was (no run, no scene, no other panel, no fold-out).
class UnderTheModalTest : public testing::TestWithParam<std::tuple<Modal, const char*>> {};

TEST_P(UnderTheModalTest, ATapOnAMenuButtonStartsNothing) {
  const auto [modal, name] = GetParam();
  HomeWithModal home(modal);
  ASSERT_TRUE(home.IsOpen(modal));
  const GameObject* under = home.view->Owner().Find(std::string("BottomPanel/") + name);
  ASSERT_NE(under, nullptr);
  Engine& engine = home.harness.GetEngine();
  const glm::vec2 centre = under->GetComponent<RectTransform>()->ScreenRect().Center();
  EXPECT_NE(engine.Ui().ButtonAt(centre), under->GetComponent<Button>());
  engine.Input().QueuePress(centre);
  engine.RunFrame();
  engine.Input().QueueRelease(centre);
  engine.RunFrame();
  home.harness.RunSeconds(0.5);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Home");
  EXPECT_EQ(LoadingManager::TargetScene(engine), "") << "a scene change was asked for";
  EXPECT_TRUE(home.IsOpen(modal));
  const Modal other = modal == Modal::Records ? Modal::DailyReward : Modal::Records;
  EXPECT_FALSE(home.IsOpen(other));
  EXPECT_EQ(home.view->settingButtonTurn, 1) << "the fold-out moved";
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnderTheModalTest,
                         testing::Combine(testing::Values(Modal::Records, Modal::DailyReward),
                                          testing::Values("PlayButton", "SettingButton",
                                                          "RewardButton", "LeaderboardButton",
                                                          "CharacterButton")),
                         [](const testing::TestParamInfo<std::tuple<Modal, const char*>>& param) {
                           return std::string(NameOf(std::get<0>(param.param))) + "_" +
                                  std::get<1>(param.param);
                         });

using testing_support::Overlap;

// On every screen, both modals dim the whole screen and set their close at the same place of
// their card's top right corner, the same size, inside the card and clear of the menu's buttons.
class ModalStyleTest : public testing::TestWithParam<Screen> {};

TEST_P(ModalStyleTest, BothModalsShareTheDimAndTheClose) {
  const Screen screen = GetParam();
  const glm::vec2 whole{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  glm::vec2 offsets[2];
  glm::vec2 sizes[2];
  for (const Modal modal : {Modal::Records, Modal::DailyReward}) {
    SCOPED_TRACE(NameOf(modal));
    HomeWithModal home(modal, screen);
    const UiRect dim = home.Part(modal, "Dim");
    EXPECT_LE(glm::length(dim.min), 0.5F);
    EXPECT_LE(glm::length(dim.max - whole), 0.5F);
    EXPECT_TRUE(home.Root(modal).Find("Dim")->GetComponent<Image>()->CatchesTaps());
    const UiRect card = home.Part(modal, "Card");
    const UiRect close = home.Part(modal, "Card/CloseButton");
    EXPECT_TRUE(close.min.x >= card.min.x && close.min.y >= card.min.y &&
                close.max.x <= card.max.x && close.max.y <= card.max.y)
        << "the close sticks out of its card";
    for (const Button* button :
         home.view->Owner().Find("BottomPanel")->GetComponentsInChildren<Button>()) {
      EXPECT_FALSE(Overlap(close, button->Owner().GetComponent<RectTransform>()->ScreenRect()))
          << "the close lies over " << button->Owner().Name();
    }
    const auto index = static_cast<std::size_t>(modal);
    offsets[index] = card.max - close.Center();
    sizes[index] = close.Size();
  }
  EXPECT_LE(glm::length(offsets[0] - offsets[1]), 0.5F) << "the closes sit at different places";
  EXPECT_LE(glm::length(sizes[0] - sizes[1]), 0.5F) << "the closes differ in size";
}

INSTANTIATE_TEST_SUITE_P(Screens, ModalStyleTest, testing_support::PhoneAndWindowScreens(),
                         testing_support::ScreenSizeName);

}  // namespace
}  // namespace skyhop
