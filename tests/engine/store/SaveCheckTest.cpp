#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveCheck.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The names of the files in a folder.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(SaveCheckTest, AFolderWithoutASaveIsANewPlayersAndGetsNone) {
  const TempFolder temp;
  const SaveCheck check = CheckSave(temp.Path() / "never-played");
  EXPECT_EQ(check.state, SaveCheck::State::kNoSave);
  EXPECT_TRUE(check.values.empty());
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "never-played"));
}

TEST(SaveCheckTest, ReadsWhatAKilledGameCommittedToItsLog) {
  const TempFolder temp;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    KeyValueStore store(temp.Path());
    store.SetInt("level", 7);
    store.SetString("name", "Ada");
    store.CommitFrame();
    store.SetInt("level", 8);
    store.CommitFrame();
    store.SetInt("level", 9);  // never committed
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  const SaveCheck check = CheckSave(temp.Path());
  EXPECT_EQ(check.state, SaveCheck::State::kIntact) << check.reason;
  EXPECT_EQ(check.values, (StoredValues{{"level", 8}, {"name", std::string("Ada")}}));
  // The game's next start still finds the same.
  const KeyValueStore reopened(temp.Path());
  EXPECT_EQ(reopened.GetInt("level"), 8);
}

TEST(SaveCheckTest, AFileKilledBeforeItHeldAnythingIsAnEmptyIntactSave) {
  const TempFolder temp;
  WriteBytes(temp.Path() / KeyValueStore::kFileName, "");
  const SaveCheck check = CheckSave(temp.Path());
  EXPECT_EQ(check.state, SaveCheck::State::kIntact) << check.reason;
  EXPECT_TRUE(check.values.empty());
}

struct DamagedSave {
  const char* name;
  std::function<void(const std::filesystem::path& file)> damage;
};

void PrintTo(const DamagedSave& c, std::ostream* out) {
  *out << c.name;
}

// Drops the last `bytes` of the file, as a copy or a disk that gave out half-way would.
void CutUpTo(const std::filesystem::path& file, std::size_t bytes) {
  const std::string content = ReadBytes(file);
  WriteBytes(file, content.substr(0, content.size() - std::min(bytes, content.size())));
}

class SaveCheckDamageTest : public testing::TestWithParam<DamagedSave> {};

TEST_P(SaveCheckDamageTest, IsReportedAndLeftExactlyAsFound) {
  const TempFolder temp;
  {
    KeyValueStore store(temp.Path());
    store.SetInt("level", 4);
    store.SetString("name", std::string(20000, 'n'));  // spills onto more pages
  }
  const std::filesystem::path file = temp.Path() / KeyValueStore::kFileName;
  GetParam().damage(file);
  const std::string before = ReadBytes(file);

  const SaveCheck check = CheckSave(temp.Path());
  EXPECT_EQ(check.state, SaveCheck::State::kDamaged);
  EXPECT_FALSE(check.reason.empty());
  EXPECT_EQ(check.file, file);
  // As the next start finds it: nothing of it is played.
  EXPECT_TRUE(check.values.empty());
  // Nothing moved aside or repaired: the file keeps its name and every byte.
  EXPECT_TRUE(Names(temp.Path()).contains(KeyValueStore::kFileName));
  const auto names = Names(temp.Path());
  EXPECT_EQ(std::count_if(
                names.begin(), names.end(),
                [](const std::string& name) { return name.find("damaged") != std::string::npos; }),
            0);
  EXPECT_TRUE(ReadBytes(file) == before) << "the damaged file was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCheckDamageTest,
    testing::Values(DamagedSave{"Garbage",
                                [](const std::filesystem::path& file) {
                                  WriteBytes(file, "this is no save file");
                                }},
                    DamagedSave{"DamagedPages",
                                [](const std::filesystem::path& file) {
                                  std::string bytes = ReadBytes(file);
                                  bytes.replace(4096, 8192, std::string(8192, '\xFF'));
                                  WriteBytes(file, bytes);
                                }},
                    DamagedSave{"CutShortAtAPageBoundary",
                                [](const std::filesystem::path& file) { CutUpTo(file, 4096); }},
                    DamagedSave{"CutShortInsideAPage",
                                [](const std::filesystem::path& file) { CutUpTo(file, 100); }}),
    [](const testing::TestParamInfo<DamagedSave>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
