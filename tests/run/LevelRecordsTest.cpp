// What a completed level writes into the records panel's store keys.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/IngameManager.h"
#include "run/LevelRecords.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ViewTesting.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

std::string RecordOf(int character) {
  return LevelRecords::KeyFor(
      GameHarness::Data().characters.at(static_cast<std::size_t>(character)).name);
}

struct RecordCase {
  const char* name;
  std::optional<int> testingLevel;  // --level N
  std::optional<int> selected;      // the stored selection
  std::optional<int> bought;        // a character stored as unlocked
  int recordedFor;                  // whose record the completion may write
  std::optional<int> expected;      // that record afterwards; nullopt when there is none
};

void PrintTo(const RecordCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelRecordsTest : public testing::TestWithParam<RecordCase> {};

// The stored level is 6 and no character has a record yet.
TEST_P(LevelRecordsTest, ACompletedLevelRecordsTheCharacterThatPlayedUnlessALevelIsTested) {
  const RecordCase& c = GetParam();
  GameOptions options;
  options.level = c.testingLevel;
  GameHarness harness(1, options);
  KeyValueStore& store = harness.GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, 6);
  if (c.selected) {
    store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, *c.selected);
  }
  if (c.bought) {
    store.SetInt(GameHarness::Data().characters.at(static_cast<std::size_t>(*c.bought)).name, 1);
  }
  testing_support::StartLevel(harness);
  IngameManager::Instance(harness.GetEngine())->CompletedLevel();

  for (std::size_t character = 0; character < GameHarness::Data().characters.size(); ++character) {
    const std::string key = RecordOf(static_cast<int>(character));
    if (static_cast<int>(character) == c.recordedFor && c.expected) {
      EXPECT_EQ(store.GetInt(key, -1), *c.expected) << key;
    } else {
      EXPECT_FALSE(store.HasKey(key)) << key;
    }
  }
  if (c.selected) {
    EXPECT_EQ(store.GetInt(StoreKeys::PPK_SELECTED_CHARACTER), *c.selected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRecordsTest,
    testing::Values(RecordCase{"TheStoredLevel", std::nullopt, std::nullopt, std::nullopt, 0, 6},
                    RecordCase{"ABoughtCharacter", std::nullopt, 3, 3, 3, 6},
                    RecordCase{"ALockedSelectionPlaysTheFirstOwned", std::nullopt, 3, std::nullopt,
                               0, 6},
                    RecordCase{"ASelectionPastTheRoster", std::nullopt, 99, 11, 0, 6},
                    RecordCase{"ATestedLevel", 9, std::nullopt, std::nullopt, 0, std::nullopt},
                    RecordCase{"ATestedLevelWithABoughtCharacter", 2, 3, 3, 3, std::nullopt}),
    [](const testing::TestParamInfo<RecordCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
