// What every screen writes, read from the live views: the game's name in one spelling, and text
// on the sky outlined in step with its letters.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "support/GameHarness.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

class ScreenTextTest : public testing::Test {
 protected:
  ScreenTextTest() {
    harness.Load("Home");
    harness.RunFrames(1);
  }
  // Every label of every view, shown or not.
  [[nodiscard]] std::vector<Label*> Labels() {
    const ViewManager* views = ViewManager::Instance(harness.GetEngine());
    return views->Owner().GetComponentsInChildren<Label>(true);
  }
  GameHarness harness;
};

TEST_F(ScreenTextTest, TheGamesNameIsSpeltOneWayOnEveryScreen) {
  int named = 0;
  for (const Label* label : Labels()) {
    std::string lower = label->Text();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t at = lower.find("skyhop"); at != std::string::npos;
         at = lower.find("skyhop", at + 1)) {
      EXPECT_EQ(label->Text().substr(at, 6), "Skyhop") << label->Owner().Name();
      ++named;
    }
  }
  EXPECT_GE(named, 2) << "the home title and the loading screen's";
}

// A fixed outline fills the counters of small type; up to label size it keeps a share of it.
TEST_F(ScreenTextTest, OutlinesKeepInStepWithSmallLetters) {
  constexpr float kShare = 6.0F / 64.0F;
  int outlined = 0;
  for (const Label* label : Labels()) {
    if (label->Effect() == TextEffect::Outline) {
      EXPECT_LE(label->OutlineWidth(), label->FontSize() * kShare + 1e-4F)
          << label->Owner().Name() << " at " << label->FontSize();
      ++outlined;
    }
  }
  EXPECT_GT(outlined, 0);
}

}  // namespace
}  // namespace skyhop
