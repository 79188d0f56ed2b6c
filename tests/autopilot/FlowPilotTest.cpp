#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AttachTools.h"
#include "autopilot/FlowPilot.h"
#include "content/data/GameData.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/LevelRecords.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// What the save file holds at one moment of the game.
struct Saved {
  int bank = 0;
  int level = 0;
  int selected = 0;
  int unlocked = 0;
  int sound = 0;
  int music = 0;
};

Saved ReadBack(const std::filesystem::path& folder) {
  EngineConfig config;
  config.headless = true;
  config.dataDir = folder;
  Engine engine(config);
  KeyValueStore& store = engine.Store();
  Saved saved{store.GetInt(StoreKeys::PPK_TOTAL_COINS, 0),
              store.GetInt(StoreKeys::PPK_SAVED_LEVEL, 0),
              store.GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0),
              0,
              store.GetInt(StoreKeys::PPK_SOUND, 1),
              store.GetInt(StoreKeys::PPK_MUSIC, 1)};
  // A free character is the player's whether or not the store has noted it yet.
  for (const CharacterDescription& character : GameHarness::Data().characters) {
    saved.unlocked += character.price == 0 || store.GetInt(character.name, 0) == 1 ? 1 : 0;
  }
  engine.Shutdown();
  return saved;
}

// The whole game through the pointer: intro, home, play, loading, five levels with their
// results, the character screen with a purchase and a selection, home again, and a sixth level.
// The save file is read back (by a second engine, as a restarted game would) at each step.
TEST(FlowPilotTest, PlaysTheWholeGameThroughTheScreensAndTheSaveFileFollowsEveryStep) {
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.levels = 6;
  auto lines = std::make_shared<std::ostringstream>();
  tools.report = lines;
  GameHarness harness(7);
  Engine& engine = harness.GetEngine();
  AttachTools(engine, tools);
  harness.Load(engine.Scenes().NameAt(0));

  std::vector<std::string> scenes;
  std::vector<Saved> atHome;
  std::vector<Saved> atCharacter;
  for (int frame = 0; frame < 60 * 60 * 20 && !engine.QuitRequested(); ++frame) {
    harness.RunFrames(1);
    const std::string& scene = engine.Scenes().ActiveSceneName();
    if (scenes.empty() || scenes.back() != scene) {
      scenes.push_back(scene);
      engine.Store().Save();
      if (scene == "Home") {
        atHome.push_back(ReadBack(harness.DataDir()));
      } else if (scene == "Character") {
        atCharacter.push_back(ReadBack(harness.DataDir()));
      }
    }
  }
  ASSERT_TRUE(engine.QuitRequested()) << "the pilot never got through six levels";
  const std::vector<std::string> start(scenes.begin(), scenes.begin() + 4);
  EXPECT_EQ(start, (std::vector<std::string>{"Intro", "Home", "Loading", "Ingame"}));

  // The first home: an empty bank, level 1 stored, the free character selected, sound on.
  ASSERT_EQ(atHome.size(), 2U);
  EXPECT_EQ(atHome[0].bank, 0);
  EXPECT_EQ(atHome[0].level, 1);
  EXPECT_EQ(atHome[0].unlocked, 1);
  EXPECT_EQ(atHome[0].selected, 0);
  // The character screen after five levels: their coins in the bank, the level moved on.
  ASSERT_EQ(atCharacter.size(), 1U);
  EXPECT_GT(atCharacter[0].bank, 0);
  EXPECT_EQ(atCharacter[0].level, 6);
  EXPECT_EQ(atCharacter[0].unlocked, 1);
  // Home again: the cheapest other character bought and selected, its price gone from the bank.
  const int price = GameHarness::Data().characters.at(1).price;
  ASSERT_GE(atCharacter[0].bank, price) << "five levels should pay for the cheapest character";
  EXPECT_EQ(atHome[1].unlocked, 2);
  EXPECT_EQ(atHome[1].selected, 1);
  EXPECT_EQ(atHome[1].bank, atCharacter[0].bank - price);
  EXPECT_EQ(atHome[1].sound, atHome[0].sound);
  EXPECT_EQ(atHome[1].music, atHome[0].music);

  // One line per level with the bank and the character, then the summary.
  std::istringstream text(lines->str());
  std::vector<nlohmann::json> read;
  for (std::string line; std::getline(text, line);) {
    read.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(read.size(), 7U);
  EXPECT_EQ(read[5]["character"], GameHarness::Data().characters.at(1).name);
  EXPECT_EQ(read[0]["character"], GameHarness::Data().characters.at(0).name);
  const Saved last = ReadBack(harness.DataDir());
  EXPECT_EQ(read[6]["levels"], 6);
  EXPECT_EQ(read[6]["unlocked"], 2);
  EXPECT_EQ(read[6]["bank"], last.bank);
  EXPECT_EQ(read[5]["bank"], last.bank);
  // The records: five levels with the first character, the sixth with the one bought.
  const std::vector<LeaderboardData> records = LevelRecords::Read(engine);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].Username(), GameHarness::Data().characters.at(1).name);
  EXPECT_EQ(records[0].Level(), 6);
  EXPECT_EQ(records[1].Level(), 5);
}

// Each level's line tells the bank as the player left that level's result. Claimed there or not,
// a level's coins are in the bank once its result is left; only the last result, on which the
// game ends, keeps coins the pilot did not claim. The claim log holds every claim taken.
class FlowBankTest : public testing::TestWithParam<bool> {};

TEST_P(FlowBankTest, EachLevelsLineShowsTheBankAsTheResultLeftIt) {
  const bool claim = GetParam();
  ToolOptions tools;
  tools.autoplay = AutopilotSkill::Perfect;
  tools.levels = 3;
  tools.claimCoins = claim;
  auto lines = std::make_shared<std::ostringstream>();
  tools.report = lines;
  auto claims = std::make_shared<std::ostringstream>();
  tools.claimLog = claims;
  GameHarness harness(3);
  Engine& engine = harness.GetEngine();
  AttachTools(engine, tools);
  harness.Load(engine.Scenes().NameAt(0));
  for (int frame = 0; frame < 60 * 60 * 10 && !engine.QuitRequested(); ++frame) {
    harness.RunFrames(1);
  }
  ASSERT_TRUE(engine.QuitRequested()) << "the pilot never got through three levels";

  std::istringstream text(lines->str());
  std::vector<nlohmann::json> read;
  for (std::string line; std::getline(text, line);) {
    read.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(read.size(), 4U);
  int bank = 0;
  std::vector<int> claimed;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read[i]["level"], static_cast<int>(i) + 1);
    const int coins = read[i]["coins"].get<int>();
    EXPECT_GT(coins, 0);
    if (claim || i < 2) {
      bank += coins;
      claimed.push_back(coins);
    }
    EXPECT_EQ(read[i]["bank"], bank) << "level " << i + 1;
  }
  EXPECT_EQ(read[3]["bank"], bank);
  EXPECT_EQ(ReadBack(harness.DataDir()).bank, bank);
  std::istringstream log(claims->str());
  std::vector<int> logged;
  for (std::string line; std::getline(log, line);) {
    logged.push_back(nlohmann::json::parse(line)["claimed"].get<int>());
  }
  EXPECT_EQ(logged, claimed);
}

INSTANTIATE_TEST_SUITE_P(Claim, FlowBankTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "Claimed" : "LeftUnclaimed";
                         });

}  // namespace
}  // namespace skyhop
