#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/GameData.h"
#include "content/data/SaveSummary.h"
#include "engine/store/SaveCheck.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

GameData Roster() {
  GameData data;
  for (const auto& [name, price] : {std::pair{"Pip", 0}, {"Kiwi", 100}, {"Moss", 250}}) {
    CharacterDescription character;
    character.name = name;
    character.price = price;
    data.characters.push_back(character);
  }
  return data;
}

struct SummaryCase {
  const char* name;
  SaveCheck::State state;
  StoredValues values;
  const char* expected;
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(SaveSummaryTest, ReadsTheProgressAsTheGameWould) {
  SaveCheck check;
  check.state = GetParam().state;
  check.values = GetParam().values;
  EXPECT_EQ(SaveSummary(check, Roster()).dump(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSummaryTest,
    testing::Values(
        SummaryCase{"NoSaveYet",
                    SaveCheck::State::kNoSave,
                    {},
                    R"({"save":"none","level":1,"bank":0,"unlocked":["Pip"],"spent":0,)"
                    R"("sound":true,"music":true,"quickSwipe":false})"},
        SummaryCase{
            "AfterTwoPurchases",
            SaveCheck::State::kIntact,
            {{StoreKeys::PPK_SAVED_LEVEL, 12},
             {StoreKeys::PPK_TOTAL_COINS, 40},
             {"Pip", 1},
             {"Kiwi", 1},
             {"Moss", 1},
             {StoreKeys::PPK_SOUND, 0},
             {StoreKeys::PPK_QUICK_SWIPE, 1}},
            R"({"save":"intact","level":12,"bank":40,"unlocked":["Pip","Kiwi","Moss"],"spent":350,)"
            R"("sound":false,"music":true,"quickSwipe":true})"},
        // Only 1 unlocks or turns quick swipes on, only 0 turns music off, and a string where a
        // number belongs reads as absent.
        SummaryCase{"OddValues",
                    SaveCheck::State::kIntact,
                    {{StoreKeys::PPK_SAVED_LEVEL, std::string("7")},
                     {"Kiwi", 2},
                     {"Moss", 1},
                     {StoreKeys::PPK_MUSIC, 2},
                     {StoreKeys::PPK_QUICK_SWIPE, 2}},
                    R"({"save":"intact","level":1,"bank":0,"unlocked":["Pip","Moss"],"spent":250,)"
                    R"("sound":true,"music":true,"quickSwipe":false})"},
        SummaryCase{"Damaged",
                    SaveCheck::State::kDamaged,
                    {},
                    R"({"save":"damaged","level":1,"bank":0,"unlocked":["Pip"],"spent":0,)"
                    R"("sound":true,"music":true,"quickSwipe":false})"},
        SummaryCase{"Unreadable",
                    SaveCheck::State::kUnreadable,
                    {},
                    R"({"save":"unreadable","level":1,"bank":0,"unlocked":["Pip"],"spent":0,)"
                    R"("sound":true,"music":true,"quickSwipe":false})"}),
    [](const testing::TestParamInfo<SummaryCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
