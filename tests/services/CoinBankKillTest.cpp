#include <cstdint>
#include <random>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"
#include "services/ServicesRig.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

using testing_support::ServicesRig;
using testing_support::TempFolder;

constexpr int kOldBank = 1000;
constexpr int kClaimed = 480;
constexpr int kRuns = 50;
// The claim's labels count over 15 frames; kills land before, during and after the count.
constexpr int kCountFrames = 15;
constexpr int kLatestKillFrame = 20;

// The child: claims coins in a game paced like a phone's (a frame every 2 ms here) and reports
// each finished frame on `report` until it is killed.
[[noreturn]] void ClaimUntilKilled(const std::filesystem::path& folder, int report) {
  ServicesRig rig(1.0 / 60.0, folder);
  rig.Build();
  rig.RunFrame();
  rig.Coins().IncreaseTotalCoins(kClaimed, 0.0F);
  for (std::int32_t frame = 1;; ++frame) {
    rig.RunFrame();
    if (write(report, &frame, sizeof frame) != sizeof frame) {
      _exit(1);
    }
    usleep(2000);
  }
}

TEST(CoinBankKillTest, AClaimKilledAtAnyFrameAfterTheTapKeepsAllOfItAndBeforeItNone) {
  std::mt19937 random(20261223);
  int killedMidCount = 0;
  for (int run = 0; run < kRuns; ++run) {
    const TempFolder temp;
    {
      KeyValueStore store(temp.Path());
      store.SetInt(StoreKeys::PPK_TOTAL_COINS, kOldBank);
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(pipeEnds[0]);
      ClaimUntilKilled(temp.Path(), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    const int killFrame = std::uniform_int_distribution<int>(0, kLatestKillFrame)(random);
    std::int32_t frame = 0;
    while (frame < killFrame && read(pipeEnds[0], &frame, sizeof frame) == sizeof frame) {
    }
    // Somewhere inside the next frame: its writes, its commit or its pause.
    usleep(std::uniform_int_distribution<unsigned>(0, 2500)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;

    const KeyValueStore reopened(temp.Path());
    EXPECT_TRUE(reopened.IsIntact()) << "run " << run;
    const int bank = reopened.GetInt(StoreKeys::PPK_TOTAL_COINS, -1);
    // A frame reported means the claim, made before it, was made: all of it is kept.
    if (frame >= 1) {
      EXPECT_EQ(bank, kOldBank + kClaimed) << "run " << run << ", killed after frame " << frame;
    } else {
      EXPECT_TRUE(bank == kOldBank || bank == kOldBank + kClaimed) << "run " << run << ": " << bank;
    }
    killedMidCount += frame >= 1 && frame < kCountFrames ? 1 : 0;
  }
  // The kills must have caught counts in progress, not only before or after them.
  EXPECT_GT(killedMidCount, kRuns / 4);
}

}  // namespace
}  // namespace skyhop
