#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

using testing::HasSubstr;
using testing_support::ReadBytes;
using testing_support::SizeOf;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(KeyValueStoreCrashTest, AProcessKilledRightAfterACommitKeepsWhatItCommitted) {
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
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Only the log holds the commits: the killed process never folded it in.
  ASSERT_GT(SizeOf(temp.Path() / "save.db-wal"), 0U);

  const KeyValueStore reopened(temp.Path());
  EXPECT_EQ(reopened.GetInt("level"), 8);
  EXPECT_EQ(reopened.GetString("name"), "Ada");
}

// Writes a save holding level = 4 and closes it, leaving the database file alone on disk.
void WriteGoodSave(const std::filesystem::path& folder) {
  KeyValueStore store(folder);
  store.SetInt("level", 4);
  store.SetString("name", std::string(20000, 'n'));  // spills onto more pages
}

void Patch(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
  std::string content = ReadBytes(file);
  ASSERT_GE(content.size(), offset + bytes.size());
  content.replace(offset, bytes.size(), bytes);
  WriteBytes(file, content);
}

// Drops the last `bytes` of the file, as a copy or a disk that gave out half-way would.
void CutShort(const std::filesystem::path& file, std::size_t bytes) {
  const std::string content = ReadBytes(file);
  ASSERT_GT(content.size(), bytes);
  WriteBytes(file, content.substr(0, content.size() - bytes));
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path& folder)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) {
    result += text;
  }
  return result;
}

const DamageCase kDamageCases[] = {
    {"GarbageWithGarbageLog",
     [](const std::filesystem::path& folder) {
       WriteBytes(folder / "save.db", Repeat("this is no save file\n", 300));
       WriteBytes(folder / "save.db-wal", Repeat("nor is this a log\n", 50));
     }},
    {"ShortGarbage",
     [](const std::filesystem::path& folder) { WriteBytes(folder / "save.db", "oops"); }},
    {"DamagedPages",
     [](const std::filesystem::path& folder) {
       WriteGoodSave(folder);
       Patch(folder / "save.db", 4096, std::string(8192, '\xFF'));
     }},
    {"MiscountedFreeSpace",
     [](const std::filesystem::path& folder) {
       WriteGoodSave(folder);
       // Reads still work; only the integrity check sees the page's header disagree with it.
       Patch(folder / "save.db", 4096 + 7, "\x20");
     }},
    {"CutShortAtAPageBoundary",
     [](const std::filesystem::path& folder) {
       WriteGoodSave(folder);
       CutShort(folder / "save.db", 4096);
     }},
    {"CutShortInsideAPage",
     [](const std::filesystem::path& folder) {
       WriteGoodSave(folder);
       CutShort(folder / "save.db", 100);
     }},
    {"AnotherProgramsDatabase",
     [](const std::filesystem::path& folder) {
       WriteGoodSave(folder);
       Patch(folder / "save.db", 68, "ABCD");  // the header's application id
     }},
};

class StoreDamageTest : public testing::TestWithParam<DamageCase> {
 protected:
  // The files of the folder and their bytes.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
      contents[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return contents;
  }
  // Files renamed to the damaged-file name, without their companions.
  std::vector<std::filesystem::path> MovedSaves() const {
    std::vector<std::filesystem::path> moved;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("save.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        moved.push_back(entry.path());
      }
    }
    std::sort(moved.begin(), moved.end());
    return moved;
  }

  TempFolder temp_;
};

TEST_P(StoreDamageTest, IsMovedAsideWithALineSayingWhereAndTheStoreStartsEmpty) {
  GetParam().damage(temp_.Path());
  const std::map<std::string, std::string> before = Contents();

  {
    const LogSink log;
    KeyValueStore store(temp_.Path());

    const std::vector<std::filesystem::path> moved = MovedSaves();
    ASSERT_EQ(moved.size(), 1U) << log.Text();
    ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
    EXPECT_THAT(log.Lines()[0], HasSubstr(moved[0].string()));
    EXPECT_THAT(log.Lines()[0], HasSubstr(store.File().string()));
    for (const auto& [name, bytes] : before) {
      std::filesystem::path kept = moved[0];
      kept += name.substr(std::string("save.db").size());
      EXPECT_EQ(ReadBytes(kept), bytes) << name << " was not kept as " << kept;
    }
    EXPECT_FALSE(store.HasKey("level"));
    store.SetInt("level", 1);
  }
  EXPECT_EQ(KeyValueStore(temp_.Path()).GetInt("level"), 1);
  EXPECT_EQ(MovedSaves().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreDamageTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(KeyValueStoreDamageTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  const TempFolder temp;
  {
    const LogSink quiet;
    WriteBytes(temp.Path() / "save.db", Repeat("first", 200));
    { const KeyValueStore first(temp.Path()); }
    WriteBytes(temp.Path() / "save.db", Repeat("second", 200));
    { const KeyValueStore second(temp.Path()); }
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
    if (entry.path().filename().string().starts_with("save.db.damaged-")) {
      kept.push_back(ReadBytes(entry.path()));
    }
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAre(Repeat("first", 200), Repeat("second", 200)));
}

}  // namespace
}  // namespace skyhop
