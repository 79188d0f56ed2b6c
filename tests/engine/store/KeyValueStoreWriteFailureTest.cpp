/*
 * Checks what the store does while its writes are refused: it logs one line, keeps answering from
 * memory, and writes everything once writing works again. A Blocker supplies the data folder and
 * one way of refusing writes; the fixture applies it before the store opens or after the first
 * commit, and undoes it at the latest in TearDown. A second suite puts a wrong kind of file or
 * folder where the save belongs and checks the wording of the line. FullDisk changes limits of the
 * whole process, so its block must be lifted before other tests write.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::SizeOf;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// One way of making the save folder refuse writes, and of undoing it.
class Blocker {
 public:
  // Needed because the fixture destroys the blockers through a pointer to this base.
  virtual ~Blocker() = default;
  [[nodiscard]] virtual std::filesystem::path DataDir(const std::filesystem::path& temp) const {
    return temp / "saves";
  }
  // In place before the store opens; otherwise only after its first commit.
  [[nodiscard]] virtual bool BlocksOpening() const { return true; }
  // False when this way does not stop writes here.
  virtual bool Block(const std::filesystem::path& dataDir) = 0;
  // Also called after Block returned false, so it has to cope with a block that was applied
  // halfway.
  virtual void Unblock(const std::filesystem::path& dataDir) = 0;
};

class ReadOnlyFolder : public Blocker {
 public:
  bool Block(const std::filesystem::path& dataDir) override {
    // The folder has to exist before its write permission can be taken away.
    std::filesystem::create_directories(dataDir);
    std::filesystem::permissions(
        dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permissions do not stop a privileged user; the immutable flag does.
    immutable_ = access(dataDir.c_str(), W_OK) == 0 && testing_support::SetImmutable(dataDir, true);
    // Asks again after the attempt with the flag. If the folder is still writable and the flag
    // could not be set, the answer is false and the test is skipped.
    return immutable_ || access(dataDir.c_str(), W_OK) != 0;
  }
  void Unblock(const std::filesystem::path& dataDir) override {
    // The flag has to go first, because the permissions of an immutable folder cannot be changed.
    if (immutable_) {
      testing_support::SetImmutable(dataDir, false);
    }
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
  }

 private:
  bool immutable_ = false;
};

// Blocks by making a parent of the data folder a regular file, below which nothing can be created.
// This needs no permissions, so it works for a privileged user as well.
class FolderBelowAFile : public Blocker {
 public:
  [[nodiscard]] std::filesystem::path DataDir(const std::filesystem::path& temp) const override {
    return temp / "file" / "saves";
  }
  bool Block(const std::filesystem::path& dataDir) override {
    WriteBytes(dataDir.parent_path(), "in the way");
    return true;
  }
  void Unblock(const std::filesystem::path& dataDir) override {
    // Removes the obstacle and creates nothing in its place, so the store has to make both missing
    // folders itself when it tries again.
    std::filesystem::remove(dataDir.parent_path());
  }
};

// Files may not grow past their present size, as on a full disk.
class FullDisk : public Blocker {
 public:
  // The limit is taken from the sizes of existing files, so the store must have opened and
  // committed first.
  [[nodiscard]] bool BlocksOpening() const override { return false; }
  bool Block(const std::filesystem::path& dataDir) override {
    // One limit covers every file the process writes, hence the larger of the two sizes. With 4096
    // and 12288 bytes the limit is 12288, and the smaller file could still grow by 8192; the test
    // therefore writes a value much larger than such a gap.
    const std::uintmax_t size =
        std::max(SizeOf(dataDir / "save.db"), SizeOf(dataDir / "save.db-wal"));
    previousSignal_ = signal(SIGXFSZ, SIG_IGN);  // a refused write fails instead of killing
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Just the soft limit is lowered. The hard limit stays, so that Unblock can raise the soft one
    // again without privileges.
    limit.rlim_cur = size;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  void Unblock(const std::filesystem::path&) override {
    // The limit is lifted before the signal handling returns to what it was; the other way round,
    // a write in between could kill the process.
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousSignal_ = SIG_DFL;
};

struct BlockerCase {
  const char* name;
  // A factory and not a finished blocker, because test parameters are copied and each test needs a
  // blocker with fresh state.
  std::function<std::unique_ptr<Blocker>()> make;
};

void PrintTo(const BlockerCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreWriteFailureTest : public testing::TestWithParam<BlockerCase> {
 protected:
  void SetUp() override {
    blocker_ = GetParam().make();
    dataDir_ = blocker_->DataDir(temp_.Path());
  }
  // Runs after a failed assertion or a skip too, and before temp_ is destroyed, so the folder can
  // be removed by then.
  void TearDown() override { Unblock(); }

  void Block() {
    // Set before the attempt, so that even a failed one is undone.
    blocked_ = true;
    if (!blocker_->Block(dataDir_)) {
      // Skipping returns from this function alone. The test has to ask IsSkipped after calling
      // Block and return by itself.
      GTEST_SKIP() << "this way of refusing writes does not work for this user; the other "
                      "cases cover the behaviour";
    }
  }
  void Unblock() {
    if (blocked_) {
      // Cleared first, so that the call from TearDown does nothing when the test has already
      // unblocked.
      blocked_ = false;
      blocker_->Unblock(dataDir_);
    }
  }

  TempFolder temp_;
  std::unique_ptr<Blocker> blocker_;
  std::filesystem::path dataDir_;
  bool blocked_ = false;
};

TEST_P(StoreWriteFailureTest, SaysSoOnceKeepsValuesAndWritesThemAllOnceWritingWorks) {
  // 262,144 characters.
  const std::string name(256 * 1024, 'n');  // far more than any file may grow
  if (blocker_->BlocksOpening()) {
    Block();
    if (IsSkipped()) {
      return;
    }
  }
  // Listens from before the store opens, since some ways of blocking already make opening fail.
  const LogSink log;
  KeyValueStore store(dataDir_);
  // Written under the block or before it, depending on the blocker; the reader at the end must
  // find it either way.
  store.SetInt("before", 1);
  store.CommitFrame();
  if (!blocker_->BlocksOpening()) {
    Block();
    if (IsSkipped()) {
      return;
    }
  }
  // Two commits, a save and a checkpoint all meet the refusal, and together they may log no more
  // than one line.
  store.SetInt("level", 3);
  store.CommitFrame();
  store.SetString("name", name);
  store.CommitFrame();
  store.SetInt("level", 4);
  store.Save();
  store.Checkpoint();

  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_THAT(log.Text(), HasSubstr(store.File().string()));
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_EQ(store.GetString("name"), name);

  Unblock();
  // A new write and commit give the store its occasion to try again. The values from the blocked
  // time are not set anew, so they must come along from memory.
  store.SetInt("coins", 10);
  store.CommitFrame();
  const KeyValueStore reader(dataDir_);  // sees the file while the first store stays open
  EXPECT_EQ(reader.GetInt("before"), 1);
  EXPECT_EQ(reader.GetInt("level"), 4);
  EXPECT_EQ(reader.GetString("name"), name);
  EXPECT_EQ(reader.GetInt("coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StoreWriteFailureTest,
    testing::Values(
        BlockerCase{"ReadOnlyFolder", [] { return std::make_unique<ReadOnlyFolder>(); }},
        BlockerCase{"FolderBelowAFile", [] { return std::make_unique<FolderBelowAFile>(); }},
        BlockerCase{"FullDisk", [] { return std::make_unique<FullDisk>(); }}),
    [](const testing::TestParamInfo<BlockerCase>& param) { return std::string(param.param.name); });

struct InTheWayCase {
  const char* name;
  // Puts something that is no save where one belongs; returns the data folder to use.
  std::function<std::filesystem::path(const std::filesystem::path& temp)> arrange;
  // A part of the log line that has to appear, naming the obstacle.
  const char* says;
};

void PrintTo(const InTheWayCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreInTheWayTest : public testing::TestWithParam<InTheWayCase> {};

// The obstacle is arranged before the log is watched and the store opened. Even then the store has
// to remain usable, so the value is read back at the end.
TEST_P(StoreInTheWayTest, TheLineSaysWhatIsInTheWayAndNotThatTheDiskIsFull) {
  const TempFolder temp;
  const std::filesystem::path dataDir = GetParam().arrange(temp.Path());
  const LogSink log;
  KeyValueStore store(dataDir);
  store.SetInt("level", 2);
  store.Save();
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().says));
  EXPECT_THAT(log.Lines()[0], Not(HasSubstr("disk space")));
  EXPECT_EQ(store.GetInt("level"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreInTheWayTest,
    testing::Values(InTheWayCase{"SaveFileIsAFolder",
                                 [](const std::filesystem::path& temp) {
                                   // Creates a folder that bears the name of the save file.
                                   std::filesystem::create_directories(temp / "saves" / "save.db");
                                   return temp / "saves";
                                 },
                                 "it is a folder, not a save file"},
                    InTheWayCase{"SaveFileIsADevice",
                                 [](const std::filesystem::path& temp) {
                                   std::filesystem::create_directories(temp / "saves");
                                   std::filesystem::create_symlink("/dev/null",
                                                                   temp / "saves" / "save.db");
                                   return temp / "saves";
                                 },
                                 "it is a device, not a save file"},
                    InTheWayCase{"FolderIsADevice",
                                 [](const std::filesystem::path&) {
                                   // The device itself is used as the data folder, so nothing is
                                   // put into the temporary one.
                                   return std::filesystem::path("/dev/null");
                                 },
                                 "/dev/null is a device, not a folder"},
                    InTheWayCase{"FolderIsAFile",
                                 [](const std::filesystem::path& temp) {
                                   // Here the file takes the place of the data folder, not of a
                                   // parent as in FolderBelowAFile.
                                   WriteBytes(temp / "saves", "not a folder");
                                   return temp / "saves";
                                 },
                                 "saves is a file, not a folder"}),
    [](const testing::TestParamInfo<InTheWayCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace skyhop
