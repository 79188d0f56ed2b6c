#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/StderrCapture.h"

namespace skyhop {
namespace {

TEST(LogSinkTest, TakesTheLinesWhileItLivesAndStderrGetsThemAgainAfterwards) {
  const testing_support::StderrCapture stderrText;
  {
    const LogSink log;
    LogError("the save file is damaged; it was moved aside");
    LogInfo("starting level 3");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"the save file is damaged; it was moved aside",
                                                     "starting level 3"}));
    EXPECT_EQ(log.Text(), "the save file is damaged; it was moved aside\nstarting level 3\n");
    EXPECT_EQ(log.CountContaining("level"), 1U);
    EXPECT_EQ(stderrText.Text(), "");
  }
  LogError("after");
  EXPECT_EQ(stderrText.Text(), "skyhop: after\n");
}

TEST(LogSinkTest, TheNewestSinkTakesTheLinesAndTheOneBeforeGetsThemBack) {
  const LogSink outer;
  LogError("one");
  {
    const LogSink inner;
    LogError("two");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"two"});
  }
  LogError("three");
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"one", "three"}));
}

}  // namespace
}  // namespace skyhop
