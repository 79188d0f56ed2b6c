#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

using testing_support::SizeOf;
using testing_support::TempFolder;

struct Deleted {};
using Write = std::variant<int, std::string, Deleted>;

void Apply(KeyValueStore& store, std::string_view key, const Write& write) {
  if (const int* number = std::get_if<int>(&write)) {
    store.SetInt(key, *number);
  } else if (const std::string* text = std::get_if<std::string>(&write)) {
    store.SetString(key, *text);
  } else {
    store.DeleteKey(key);
  }
}

struct ReadCase {
  const char* name;
  std::vector<Write> writes;
  bool present;
  int asInt;             // read with the default 7
  std::string asString;  // read with the default "fallback"
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreReadTest : public testing::TestWithParam<ReadCase> {
 protected:
  static void ExpectReads(const KeyValueStore& store, const ReadCase& c) {
    EXPECT_EQ(store.HasKey("key"), c.present);
    EXPECT_EQ(store.IsEmpty(), !c.present);
    EXPECT_EQ(store.GetInt("key", 7), c.asInt);
    EXPECT_EQ(store.GetString("key", "fallback"), c.asString);
  }
  TempFolder temp_;
};

TEST_P(StoreReadTest, ReadsTheLastWriteOrTheDefaultBeforeAndAfterReopening) {
  const ReadCase& c = GetParam();
  {
    KeyValueStore store(temp_.Path());
    for (const Write& write : c.writes) {
      Apply(store, "key", write);
      store.CommitFrame();
    }
    ExpectReads(store, c);
  }
  const KeyValueStore reopened(temp_.Path());
  ExpectReads(reopened, c);
}

const std::string kLongText(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreReadTest,
    testing::Values(ReadCase{"Absent", {}, false, 7, "fallback"},
                    ReadCase{"Int", {42}, true, 42, "fallback"},
                    ReadCase{"ZeroIsAValue", {0}, true, 0, "fallback"},
                    ReadCase{"Smallest", {INT_MIN}, true, INT_MIN, "fallback"},
                    ReadCase{"Largest", {INT_MAX}, true, INT_MAX, "fallback"},
                    ReadCase{"DigitsAreAString", {std::string("5")}, true, 7, "5"},
                    ReadCase{"EmptyStringIsAValue", {std::string()}, true, 7, ""},
                    ReadCase{
                        "StringWithNul", {std::string("a\0b", 3)}, true, 7, std::string("a\0b", 3)},
                    ReadCase{"Unicode", {std::string("Ada 🚀 鍵 ñ")}, true, 7, "Ada 🚀 鍵 ñ"},
                    ReadCase{"LongString", {kLongText}, true, 7, kLongText},
                    ReadCase{"StringReplacesInt", {1, std::string("one")}, true, 7, "one"},
                    ReadCase{"IntReplacesString", {std::string("one"), 1}, true, 1, "fallback"},
                    ReadCase{"Deleted", {5, Deleted{}}, false, 7, "fallback"},
                    ReadCase{"WrittenAgainAfterDelete", {5, Deleted{}, 6}, true, 6, "fallback"},
                    ReadCase{"DeletingAnAbsentKey", {Deleted{}}, false, 7, "fallback"}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

// A case of text with a readable test name.
struct Named {
  const char* name;
  std::string text;
};

std::string NameOf(const testing::TestParamInfo<Named>& param) {
  return param.param.name;
}
void PrintTo(const Named& named, std::ostream* out) {
  *out << named.name;
}

class StoreOddKeyTest : public testing::TestWithParam<Named> {
 protected:
  TempFolder temp_;
};

TEST_P(StoreOddKeyTest, IsAnOrdinaryKeyThatMatchesOnlyItself) {
  const std::string& key = GetParam().text;
  {
    KeyValueStore store(temp_.Path());
    store.SetInt("sentinel", 1);
    store.SetString(key, "value");
    store.SetInt(key + "-int", 9);
    store.CommitFrame();
    store.DeleteKey(key + "-int");
    store.CommitFrame();
  }
  const KeyValueStore reopened(temp_.Path());
  EXPECT_EQ(reopened.GetString(key), "value");
  EXPECT_FALSE(reopened.HasKey(key + "-int"));
  EXPECT_FALSE(reopened.HasKey(key + "x"));
  EXPECT_EQ(reopened.GetInt("sentinel"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoreOddKeyTest,
    testing::Values(Named{"Injection", "x'); DROP TABLE t;--"},
                    Named{"InjectionOfTheRealTable", "x'); DROP TABLE entries;--"},
                    Named{"AlwaysTrue", "' OR '1'='1"}, Named{"Wildcards", "%_*"},
                    Named{"Placeholder", "?1"}, Named{"Quoted", "\"quoted\""}, Named{"Empty", ""},
                    Named{"Unicode", "Ключ 🚀 鍵"}, Named{"ControlCharacters", "line\nbreak\ttab"},
                    Named{"Long", std::string(100000, 'k')}),
    NameOf);

TEST(KeyValueStoreTest, DestructionCommitsWhatIsPending) {
  const TempFolder temp;
  {
    KeyValueStore store(temp.Path());
    store.SetInt("level", 3);
  }
  EXPECT_EQ(KeyValueStore(temp.Path()).GetInt("level"), 3);
}

TEST(KeyValueStoreTest, ACommitIsVisibleToAnotherStoreOnTheSameFile) {
  const TempFolder temp;
  KeyValueStore writer(temp.Path());
  writer.SetInt("level", 3);
  writer.CommitFrame();
  EXPECT_EQ(KeyValueStore(temp.Path()).GetInt("level"), 3);
  writer.SetInt("level", 4);
  writer.Save();
  EXPECT_EQ(KeyValueStore(temp.Path()).GetInt("level"), 4);
}

TEST(KeyValueStoreTest, CreatesTheMissingFolderAndTheFileAtOnce) {
  const TempFolder temp;
  const std::filesystem::path dataDir = temp.Path() / "a" / "b";
  const KeyValueStore store(dataDir);
  EXPECT_EQ(store.File(), dataDir / "save.db");
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "save.db"));
}

class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& path)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

class StoreFolderNameTest : public testing::TestWithParam<Named> {};

TEST_P(StoreFolderNameTest, IsTakenLiterallyAsAPath) {
  const TempFolder temp;
  const CurrentFolder inside(temp.Path());
  const std::filesystem::path dataDir = GetParam().text;
  {
    KeyValueStore store(dataDir);
    store.SetInt("level", 5);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / dataDir / "save.db"));
  EXPECT_EQ(KeyValueStore(dataDir).GetInt("level"), 5);
}

INSTANTIATE_TEST_SUITE_P(Names, StoreFolderNameTest,
                         testing::Values(Named{"UriWithQuery", "file:saves?mode=memory"},
                                         Named{"UriScheme", "file:"}, Named{"Space", "with space"},
                                         Named{"Unicode", "ünïcødé"},
                                         Named{"HashAndPercent", "hash#and%20"}),
                         NameOf);

TEST(KeyValueStoreTest, AnEmptyFolderKeepsEverythingInMemory) {
  const TempFolder temp;
  const CurrentFolder inside(temp.Path());
  {
    KeyValueStore store({});
    EXPECT_TRUE(store.File().empty());
    store.SetInt("level", 2);
    store.CommitFrame();
    store.Save();
    store.Checkpoint();
    EXPECT_EQ(store.GetInt("level"), 2);
  }
  EXPECT_FALSE(KeyValueStore({}).HasKey("level"));
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

// The end of a frame is where the browser's copy of the save hears of a commit, so a frame
// whose writes a Save() already committed (a claim, a purchase) must still say it wrote.
TEST(KeyValueStoreTest, AFrameSaysItWroteWhetherItsEndOrASaveCommittedIt) {
  const TempFolder temp;
  KeyValueStore store(temp.Path());
  EXPECT_FALSE(store.CommitFrame()) << "nothing written";
  store.SetInt("coins", 40);
  EXPECT_TRUE(store.CommitFrame());
  store.SetInt("coins", 90);
  store.Save();
  EXPECT_TRUE(store.CommitFrame()) << "the frame's Save() wrote";
  EXPECT_FALSE(store.CommitFrame()) << "the next frame wrote nothing";
  store.Save();
  EXPECT_FALSE(store.CommitFrame()) << "a Save() with nothing to write";
}

TEST(KeyValueStoreTest, CheckpointLeavesEverythingInTheFileAndTheLogEmpty) {
  const TempFolder temp;
  const std::filesystem::path copy = temp.Path() / "copy";
  KeyValueStore store(temp.Path() / "live");
  store.SetInt("level", 9);
  store.SetString("name", "Ada");
  store.CommitFrame();
  ASSERT_GT(SizeOf(temp.Path() / "live" / "save.db-wal"), 0U);

  store.Checkpoint();

  EXPECT_EQ(SizeOf(temp.Path() / "live" / "save.db-wal"), 0U);
  std::filesystem::create_directory(copy);
  std::filesystem::copy_file(store.File(), copy / "save.db");
  const KeyValueStore fromFileAlone(copy);
  EXPECT_EQ(fromFileAlone.GetInt("level"), 9);
  EXPECT_EQ(fromFileAlone.GetString("name"), "Ada");
}

TEST(KeyValueStoreTest, BackgroundCheckpointPutsEverythingInTheFileWhileCommitsGoOn) {
  const TempFolder temp;
  const std::filesystem::path copy = temp.Path() / "copy";
  KeyValueStore store(temp.Path() / "live");
  store.SetInt("level", 9);
  store.CommitFrame();

  store.CheckpointInBackground();
  store.SetString("name", "Ada");  // committed while the other thread may still be folding
  store.CommitFrame();
  store.FinishBackgroundCheckpoint();

  std::filesystem::create_directory(copy);
  std::filesystem::copy_file(store.File(), copy / "save.db");
  EXPECT_EQ(KeyValueStore(copy).GetInt("level"), 9);
  const KeyValueStore reopened(temp.Path() / "live");
  EXPECT_EQ(reopened.GetString("name"), "Ada");
}

TEST(KeyValueStoreTest, CommitsNeverFoldTheLogIntoTheFileOnTheirOwn) {
  const TempFolder temp;
  KeyValueStore store(temp.Path());
  store.SetInt("coins", 0);
  store.CommitFrame();
  const std::uintmax_t fileSize = SizeOf(store.File());
  // Well past the thousand pages at which the library would fold the log by itself.
  for (int frame = 1; frame <= 1200; ++frame) {
    store.SetInt("coins", frame);
    store.CommitFrame();
  }
  EXPECT_EQ(SizeOf(store.File()), fileSize);
  EXPECT_GT(SizeOf(temp.Path() / "save.db-wal"), 1000U * 4096U);
}

}  // namespace
}  // namespace skyhop
