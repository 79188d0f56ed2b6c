#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"
#include "views/HomeViewController.h"
#include "views/LoadingViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

struct PercentCase {
  float amount;
  const char* text;
};

class LoadingPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(LoadingPercentTest, ReadsTheAmountInPerCentToTheHundredth) {
  EXPECT_EQ(LoadingViewController::PercentText(GetParam().amount), GetParam().text);
}

// The loading routine's own sums: a hair below 0.1 after five steps, 0.96 after the last.
float AfterSteps(int steps) {
  float amount = 0.0F;
  for (int i = 0; i < steps; ++i) {
    amount += 0.02F;
  }
  return amount;
}

INSTANTIATE_TEST_SUITE_P(Amounts, LoadingPercentTest,
                         ::testing::Values(PercentCase{0.4F, "40%"}, PercentCase{0.0F, "0%"},
                                           PercentCase{AfterSteps(5), "10%"},
                                           PercentCase{AfterSteps(1), "2%"},
                                           PercentCase{AfterSteps(48), "96%"},
                                           PercentCase{0.12345F, "12.35%"}));

TEST(LoadingStepsTest, FortyEightStepsBringTheBarPastTheMark) {
  int steps = 0;
  float amount = 0.0F;
  do {
    amount += 0.02F;
    ++steps;
  } while (amount < 0.95F);
  EXPECT_EQ(steps, 48);
}

// A tap on play: a quarter second later the loading screen at 0 %, its label counting 2 %,
// 4 %, ... 96 % one step at a time, and only then the level.
TEST(LoadingViewTest, PlayFromHomeRunsTheBarThroughEveryStepBeforeTheLevelLoads) {
  GameHarness harness;
  harness.Load("Home");
  harness.RunSeconds(1.2);
  ViewManager& views = *ViewManager::Instance(harness.GetEngine());
  testing_support::TapButton(harness, *views.GetHomeViewController(), "BottomPanel/PlayButton");
  const double wait = testing_support::SecondsUntil(
      harness, [&views] { return views.ActiveViewType() == ViewType::LOADING_VIEW; }, 2.0);
  EXPECT_NEAR(wait, 0.25, 0.05);
  const LoadingViewController& loading = *views.GetLoadingViewController();
  std::vector<std::string> texts;
  // The label outlives the loading scene with its view, so its last text is read afterwards.
  bool loading_scene = true;
  for (int frame = 0; frame < 400 && loading_scene; ++frame) {
    loading_scene = harness.GetEngine().Scenes().ActiveSceneName() == "Loading";
    const std::string text = loading.loadingPercentText->Text();
    if (texts.empty() || texts.back() != text) {
      texts.push_back(text);
    }
    harness.RunFrames(1);
  }
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Ingame");
  ASSERT_GE(texts.size(), 48U);
  EXPECT_EQ(texts.at(texts.size() - 48), "2%");
  EXPECT_EQ(texts.back(), "96%");
}

}  // namespace
}  // namespace skyhop
