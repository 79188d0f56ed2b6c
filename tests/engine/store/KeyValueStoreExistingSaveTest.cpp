// A save that exists but cannot be written when the game starts: it is read as it is, the game
// plays on from it, and nothing older or unread is ever written over it.
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::SizeOf;
using testing_support::TempFolder;

// One way of keeping writes away from an existing save, and of undoing it.
class Obstruction {
 public:
  virtual ~Obstruction() = default;
  // Where the save lives; called once, before it is made.
  virtual fs::path Prepare(const fs::path& temp) { return temp / "saves"; }
  // False when this way does not stop writes for this user or on this machine.
  virtual bool Block(const fs::path& dataDir) = 0;
  virtual void Unblock(const fs::path& dataDir) = 0;
};

// `chattr +i` on the folder, which stops the privileged user too; a folder without write
// permission for anyone else.
class ReadOnlyFolderObstruction : public Obstruction {
 public:
  bool Block(const fs::path& dataDir) override {
    fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
    immutable_ = access(dataDir.c_str(), W_OK) == 0 && testing_support::SetImmutable(dataDir, true);
    return immutable_ || access(dataDir.c_str(), W_OK) != 0;
  }
  void Unblock(const fs::path& dataDir) override {
    if (immutable_) {
      testing_support::SetImmutable(dataDir, false);
    }
    fs::permissions(dataDir, fs::perms::owner_all);
  }

 private:
  bool immutable_ = false;
};

// A small disk of its own, filled to the last byte; where mounting is not allowed, files may
// not grow past their present size, which the library sees the same way.
class FullDiskObstruction : public Obstruction {
 public:
  ~FullDiskObstruction() override {
    if (!mountPoint_.empty()) {
      umount2(mountPoint_.c_str(), MNT_DETACH);
    }
  }
  fs::path Prepare(const fs::path& temp) override {
    const fs::path disk = temp / "disk";
    fs::create_directories(disk);
    if (mount("skyhop-test", disk.c_str(), "tmpfs", 0, "size=2m") == 0) {
      mountPoint_ = disk;
    }
    return disk / "saves";
  }
  bool Block(const fs::path& dataDir) override {
    if (mountPoint_.empty()) {
      return LimitFileSizes(dataDir);
    }
    filler_ = mountPoint_ / "filler";
    std::FILE* file = std::fopen(filler_.c_str(), "wb");
    if (file == nullptr) {
      return false;
    }
    const std::vector<char> block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
           std::fflush(file) == 0) {
    }
    const bool full = errno == ENOSPC;
    std::fclose(file);
    return full;
  }
  void Unblock(const fs::path&) override {
    if (!mountPoint_.empty()) {
      fs::remove(filler_);
      return;
    }
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousSignal_);
  }

 private:
  bool LimitFileSizes(const fs::path& dataDir) {
    previousSignal_ = signal(SIGXFSZ, SIG_IGN);  // a refused write fails instead of killing
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = SizeOf(dataDir / "save.db");
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }

  fs::path mountPoint_;
  fs::path filler_;
  rlimit previous_{};
  sighandler_t previousSignal_ = SIG_DFL;
};

// Another program's connection holding the file's exclusive lock.
class LockedByAnotherProgram : public Obstruction {
 public:
  ~LockedByAnotherProgram() override { Release(); }
  bool Block(const fs::path& dataDir) override {
    const std::string file = (dataDir / KeyValueStore::kFileName).string();
    if (sqlite3_open_v2(file.c_str(), &other_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      return false;
    }
    return sqlite3_exec(other_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                        nullptr, nullptr) == SQLITE_OK;
  }
  void Unblock(const fs::path&) override { Release(); }

 private:
  void Release() {
    if (other_ != nullptr) {
      sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close_v2(other_);
      other_ = nullptr;
    }
  }
  sqlite3* other_ = nullptr;
};

struct ObstructionCase {
  const char* name;
  std::function<std::unique_ptr<Obstruction>()> make;
  const char* remedy;  // what the line tells the player to do
};

void PrintTo(const ObstructionCase& c, std::ostream* out) {
  *out << c.name;
}

class ExistingSaveTest : public testing::TestWithParam<ObstructionCase> {
 protected:
  void SetUp() override {
    obstruction_ = GetParam().make();
    dataDir_ = obstruction_->Prepare(temp_.Path());
    KeyValueStore save(dataDir_);
    save.SetInt("level", 7);
    save.SetString("character", "Ada");
  }
  void TearDown() override { Unblock(); }

  bool Block() {
    blocked_ = true;
    return obstruction_->Block(dataDir_);
  }
  void Unblock() {
    if (blocked_) {
      blocked_ = false;
      obstruction_->Unblock(dataDir_);
    }
  }

  TempFolder temp_;
  std::unique_ptr<Obstruction> obstruction_;
  fs::path dataDir_;
  bool blocked_ = false;
};

TEST_P(ExistingSaveTest, IsReadAndPlayedOnWithOneLineAndNeverOverwritten) {
  if (!Block()) {
    GTEST_SKIP() << "this way of refusing writes does not work here";
  }
  const LogSink log;
  {
    KeyValueStore store(dataDir_);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("character"), "Ada");
    store.SetInt("level", 8);
    store.CommitFrame();
    store.SetInt("coins", 3);
    store.Save();
    // Writing works again later in the session: the session's values still stay out.
    Unblock();
    store.SetInt("level", 9);
    store.CommitFrame();
    EXPECT_EQ(store.GetInt("level"), 9);
  }
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_THAT(log.Lines()[0], HasSubstr((dataDir_ / KeyValueStore::kFileName).string()));
  EXPECT_THAT(log.Lines()[0], HasSubstr("not saved"));
  EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().remedy));

  const KeyValueStore after(dataDir_);
  EXPECT_EQ(after.GetInt("level"), 7);
  EXPECT_EQ(after.GetString("character"), "Ada");
  EXPECT_FALSE(after.HasKey("coins"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExistingSaveTest,
    testing::Values(ObstructionCase{"ReadOnlyFolder",
                                    [] { return std::make_unique<ReadOnlyFolderObstruction>(); },
                                    "make the folder and the file writable"},
                    ObstructionCase{"FullDisk",
                                    [] { return std::make_unique<FullDiskObstruction>(); },
                                    "free some disk space"},
                    ObstructionCase{"LockedByAnotherProgram",
                                    [] { return std::make_unique<LockedByAnotherProgram>(); },
                                    "close the other program"}),
    [](const testing::TestParamInfo<ObstructionCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace skyhop
