// A save folder the game cannot search (no execute permission) hides whether a save is in it:
// it is unreadable, not empty, so nothing may be written over what it may hold.
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveCheck.h"
#include "engine/store/TempFolder.h"
#include "engine/store/Unprivileged.h"

namespace skyhop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::PermissionsBoundUser;
using testing_support::RunUnprivileged;
using testing_support::TempFolder;
using testing_support::UnprivilegedRun;

struct ClosedFolderCase {
  const char* name;
  const char* closed;  // the folder without search permission, under the temporary folder
};

void PrintTo(const ClosedFolderCase& c, std::ostream* out) {
  *out << c.name;
}

// The lines of a child's report.
std::vector<std::string> ReportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A save at level 7 in <temp>/outer/saves, owned by a user that permissions stop, with one
// folder on its way closed to searching.
class UnsearchableFolderTest : public testing::TestWithParam<ClosedFolderCase> {
 protected:
  void SetUp() override {
    fs::permissions(temp_.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    dataDir_ = temp_.Path() / "outer" / "saves";
    closed_ = temp_.Path() / GetParam().closed;
    {
      KeyValueStore save(dataDir_);
      save.SetInt("level", 7);
      save.SetString("character", "Ada");
    }
    const auto user = PermissionsBoundUser();
    for (const fs::path& path : {dataDir_.parent_path(), dataDir_, File()}) {
      ASSERT_EQ(lchown(path.c_str(), user.uid, user.gid), 0) << path;
    }
    fs::permissions(closed_, fs::perms::owner_read | fs::perms::owner_write);
  }
  void TearDown() override { fs::permissions(closed_, fs::perms::owner_all); }

  [[nodiscard]] fs::path File() const { return dataDir_ / KeyValueStore::kFileName; }

  TempFolder temp_;
  fs::path dataDir_;
  fs::path closed_;
};

TEST_P(UnsearchableFolderTest, PlaysOnInMemorySaysSoOnceAndNeverWritesOverTheSaveLater) {
  const UnprivilegedRun run = RunUnprivileged(File(), [this] {
    const LogSink log;
    {
      KeyValueStore store(dataDir_);
      store.SetInt("level", 3);
      store.CommitFrame();
      // Reachable again later in the session: what the session played must still stay out.
      fs::permissions(closed_, fs::perms::owner_all);
      store.SetInt("coins", 5);
      store.CommitFrame();
      store.Save();
      store.Checkpoint();
      if (store.GetInt("level") != 3 || store.GetInt("coins") != 5) {
        return std::string("the session lost what it played\n");
      }
    }
    return log.Text();
  });
  if (!run.skipReason.empty()) {
    GTEST_SKIP() << run.skipReason;
  }
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  const std::vector<std::string> lines = ReportLines(run.report);
  ASSERT_EQ(lines.size(), 1U) << run.report;
  EXPECT_THAT(lines[0], HasSubstr(File().string()));
  EXPECT_THAT(lines[0], HasSubstr("the folder " + closed_.string() + " cannot be searched"));
  EXPECT_THAT(lines[0], HasSubstr("not saving"));
  EXPECT_THAT(lines[0], HasSubstr("chmod u+x " + closed_.string()));

  fs::permissions(closed_, fs::perms::owner_all);
  const KeyValueStore after(dataDir_);
  EXPECT_EQ(after.GetInt("level"), 7);
  EXPECT_EQ(after.GetString("character"), "Ada");
  EXPECT_FALSE(after.HasKey("coins"));
}

TEST_P(UnsearchableFolderTest, TheCheckCallsItUnreadableAndNamesTheFolder) {
  const UnprivilegedRun run = RunUnprivileged(File(), [this] {
    const SaveCheck check = CheckSave(dataDir_);
    return std::to_string(static_cast<int>(check.state)) + "\n" +
           std::to_string(check.values.size()) + "\n" + check.reason + "\n";
  });
  if (!run.skipReason.empty()) {
    GTEST_SKIP() << run.skipReason;
  }
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  const std::vector<std::string> lines = ReportLines(run.report);
  ASSERT_EQ(lines.size(), 3U) << run.report;
  EXPECT_EQ(lines[0], std::to_string(static_cast<int>(SaveCheck::State::kUnreadable)));
  EXPECT_EQ(lines[1], "0");
  EXPECT_THAT(lines[2], HasSubstr("the folder " + closed_.string() + " cannot be searched"));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnsearchableFolderTest,
                         testing::Values(ClosedFolderCase{"TheSaveFolder", "outer/saves"},
                                         ClosedFolderCase{"AFolderAboveIt", "outer"}),
                         [](const testing::TestParamInfo<ClosedFolderCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace skyhop
