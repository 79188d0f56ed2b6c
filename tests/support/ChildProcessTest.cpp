#include <cerrno>
#include <chrono>
#include <future>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ChildProcess.h"

namespace skyhop::testing_support {
namespace {

// A child that ignores SIGTERM, as an X server busy at the wrong moment does in effect.
pid_t StartDeafChild() {
  int ready[2] = {-1, -1};
  if (pipe(ready) != 0) {
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGTERM, SIG_IGN);  // stays ignored across exec
    const char byte = 1;
    (void)!write(ready[1], &byte, 1);
    execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  char byte = 0;
  (void)!read(ready[0], &byte, 1);  // the signal is ignored from here on
  close(ready[0]);
  return child;
}

TEST(StopChildTest, AChildDeafToTermIsKilledAndReapedAfterTheGrace) {
  const pid_t child = StartDeafChild();
  ASSERT_GT(child, 0);
  auto stopping =
      std::async(std::launch::async, [child] { StopChild(child, std::chrono::milliseconds(200)); });
  // Far beyond the grace: before, the stop waited for the child for good.
  const bool returned = stopping.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  if (!returned) {
    kill(child, SIGKILL);
  }
  EXPECT_TRUE(returned);
  stopping.wait();
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, WNOHANG), -1) << "the child was not reaped";
  EXPECT_EQ(errno, ECHILD);
}

TEST(StopChildTest, AChildThatHeedsTermIsReaped) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
    _exit(127);
  }
  StopChild(child);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace skyhop::testing_support
