// The roster's records and selection against the real save store.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerController.h"
#include "services/CharacterInforController.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "views/CharacterManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// The two tints differ in each of red, green and blue, so a material's colour alone tells which
// state a record last applied.
constexpr Color kLocked{0.1F, 0.1F, 0.2F, 1.0F};
constexpr Color kUnlocked{1.0F, 1.0F, 1.0F, 1.0F};

// A scene with the services object, and records made the way the carousel makes them.
class CharacterRosterTest : public testing::Test {
 protected:
  // Loading a scene and running one frame comes first because Services() dereferences the instance
  // without checking it for null.
  void SetUp() override {
    game_.Load("Home");
    game_.RunFrames(1);
  }

  ServicesManager& Services() { return *ServicesManager::Instance(GetEngine()); }
  Engine& GetEngine() { return game_.GetEngine(); }
  KeyValueStore& Store() { return GetEngine().Store(); }
  // What another run of the game would read from the file now.
  std::optional<int> Saved(const std::string& key) {
    // A second store opened on the same folder sees what has reached the file, not what the
    // running game holds in memory. An empty result means the key is absent, which keeps it apart
    // from a stored 0.
    const KeyValueStore reopened(game_.DataDir());
    return reopened.HasKey(key) ? std::optional<int>(reopened.GetInt(key)) : std::nullopt;
  }

  // Builds a record the way a clone comes to life: the fields are filled while the root is
  // inactive, and activating it at the end lets the record start with its name, price and colours
  // in place. Anything the record should find in the store has to be written before this call.
  CharacterInforController& MakeRecord(const std::string& name, int price) {
    GameObject& root = GetEngine().CreateObject("Character " + name);
    root.SetActive(false);  // set up first, as a clone is, then created
    GameObject& model = GetEngine().CreateObject("Model", &root);
    auto& record = root.AddComponent<CharacterInforController>();
    record.characterName = name;
    record.characterPrice = price;
    record.lockedColor = kLocked;
    record.unlockedColor = kUnlocked;
    // Each record gets a material of its own, so tinting one cannot change the colour read from
    // another.
    record.meshRenderer = model.AddComponent<MeshRenderer>(std::make_shared<Material>());
    root.SetActive(true);
    return record;
  }
  static Color Tint(const CharacterInforController& record) {
    return record.meshRenderer->SharedMaterial()->GetColor();
  }

  GameHarness game_;
};

// No frame runs between making the record and the checks, so the flag, its save and the tint must
// all be done by the time activation returns.
TEST_F(CharacterRosterTest, AFreeCharacterIsStoredUnlockedAndSavedWhenItsRecordIsCreated) {
  const CharacterInforController& record = MakeRecord("Freebie", 0);
  EXPECT_EQ(Saved("Freebie"), 1);
  EXPECT_TRUE(record.IsUnlocked());
  EXPECT_EQ(Tint(record), kUnlocked);
}

// An empty `stored` leaves the key unwritten, which is a different case from writing 0.
struct StoredFlagCase {
  const char* name;
  std::optional<int> stored;
};

class StoredFlagTest : public CharacterRosterTest,
                       public testing::WithParamInterface<StoredFlagCase> {};

// The bank holds exactly the price, 300 for 300, so this also pins that a purchase may empty the
// bank. Only the value 1 counts as unlocked: 2 and -1 are locked just like 0 or a missing key.
TEST_P(StoredFlagTest, AnythingButOneIsLockedAndBuyingWritesOne) {
  if (GetParam().stored) {
    // The flag goes in before MakeRecord because the tint is checked right after creation, with no
    // frame in between to correct it.
    Store().SetInt("Priced", *GetParam().stored);
  }
  Services().GetCoinManager().SetTotalCoins(300);
  CharacterInforController& record = MakeRecord("Priced", 300);
  EXPECT_FALSE(record.IsUnlocked());
  EXPECT_EQ(Tint(record), kLocked);

  EXPECT_TRUE(record.Unlock());
  EXPECT_TRUE(record.IsUnlocked());
  EXPECT_EQ(Saved("Priced"), 1);
  EXPECT_EQ(Tint(record), kUnlocked);
}

INSTANTIATE_TEST_SUITE_P(Flags, StoredFlagTest,
                         testing::Values(StoredFlagCase{"Absent", std::nullopt},
                                         StoredFlagCase{"Zero", 0}, StoredFlagCase{"Two", 2},
                                         StoredFlagCase{"MinusOne", -1}),
                         [](const testing::TestParamInfo<StoredFlagCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

// The stored bank and the shown bank part ways at a purchase: 1000 - 300 = 700 is the bank at
// once, while the labels still say 1000 until their delayed count has run.
TEST_F(CharacterRosterTest, BuyingStoresTheUnlockAndThePriceTogetherAndTheLabelsCountDownLater) {
  CoinManager& bank = Services().GetCoinManager();
  bank.SetTotalCoins(1000);
  CharacterInforController& record = MakeRecord("Priced", 300);
  const AudioSource& effects = *Services().GetSoundManager().soundSource;
  // Scene start-up may already have played sounds, so the test compares against this count instead
  // of expecting exactly one.
  const int soundsBefore = effects.OneShotCount();
  const double boughtAt = GetEngine().Clock().Time();

  EXPECT_TRUE(record.Unlock());
  EXPECT_EQ(Saved("Priced"), 1);
  EXPECT_EQ(bank.TotalCoins(), 700);
  EXPECT_EQ(bank.DisplayedTotalCoins(), 1000);
  EXPECT_EQ(effects.OneShotCount(), soundsBefore + 1);

  // The count waits 0.15 s, then runs 0.15 s.
  std::optional<double> firstDrop;
  std::optional<double> reachedEnd;
  // Half a second is well over the 0.15 + 0.15 = 0.30 s the count needs. The limit also ends the
  // loop when the labels never move, and the missing times then fail the assertion below.
  while (GetEngine().Clock().Time() - boughtAt < 0.5) {
    game_.RunFrames(1);
    const double elapsed = GetEngine().Clock().Time() - boughtAt;
    // The empty optional works as a latch: only the first frame with a lower label is recorded,
    // and later frames leave the time alone.
    if (!firstDrop && bank.DisplayedTotalCoins() < 1000) {
      firstDrop = elapsed;
    }
    if (!reachedEnd && bank.DisplayedTotalCoins() == 700) {
      reachedEnd = elapsed;
    }
  }
  // This has to be an ASSERT, since the lines below dereference both optionals.
  ASSERT_TRUE(firstDrop && reachedEnd);
  EXPECT_GE(*firstDrop, 0.15);
  // Labels change only on frames, so the first drop may come late but not early: from 0.15 s up to
  // about 0.183 s.
  EXPECT_LT(*firstDrop, 0.15 + 2.0 / 60.0);
  // The run itself is measured between two frames, so it may miss 0.15 s by up to 0.025 s either
  // way.
  EXPECT_NEAR(*reachedEnd - *firstDrop, 0.15, 1.5 / 60.0);
  EXPECT_EQ(bank.TotalCoins(), 700);
}

// The unlock flag is stored under the character's name, so records with equal names share it. The
// second costs 500 and the bank holds only 200, so it could not have been bought by itself; it
// opens because the first was paid for.
TEST_F(CharacterRosterTest, TwoEntriesWithOneNameAreBoughtTogether) {
  Services().GetCoinManager().SetTotalCoins(200);
  CharacterInforController& first = MakeRecord("Twin", 200);
  const CharacterInforController& second = MakeRecord("Twin", 500);
  ASSERT_FALSE(second.IsUnlocked());
  EXPECT_TRUE(first.Unlock());
  EXPECT_TRUE(second.IsUnlocked());
}

// The bank is checked at the moment of buying, whatever a button showed before.
TEST_F(CharacterRosterTest, BuyingWithTooFewCoinsChangesNothing) {
  CoinManager& bank = Services().GetCoinManager();
  // One coin below the price is the closest refusal; the case of exactly 300 coins succeeds in
  // StoredFlagTest.
  bank.SetTotalCoins(299);
  CharacterInforController& record = MakeRecord("Priced", 300);
  const AudioSource& effects = *Services().GetSoundManager().soundSource;
  const int soundsBefore = effects.OneShotCount();
  EXPECT_FALSE(record.Unlock());
  EXPECT_FALSE(record.IsUnlocked());
  EXPECT_EQ(bank.TotalCoins(), 299);
  // A refused purchase is silent as well: the sound belongs to a completed one.
  EXPECT_EQ(effects.OneShotCount(), soundsBefore);
  EXPECT_EQ(Tint(record), kLocked);
}

// `read` is the index expected back, which differs from `stored` when the stored value lies
// outside the roster.
struct SelectionCase {
  const char* name;
  std::optional<int> stored;
  int read;
};

class SelectionTest : public CharacterRosterTest,
                      public testing::WithParamInterface<SelectionCase> {};

// The shipped roster has 12 characters: indices 0 to 11.
TEST_P(SelectionTest, AStoredSelectionIsReadInsideTheRoster) {
  if (GetParam().stored) {
    // SetUp has already loaded the scene, so the index must be taken from the store when asked
    // for, not remembered from loading.
    Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, *GetParam().stored);
  }
  const CharacterContainer& roster = Services().GetCharacterContainer();
  // The expected indices below hold only for 12 characters, so a roster of another size stops the
  // test here.
  ASSERT_EQ(roster.CharacterInforControllers().size(), 12U);
  EXPECT_EQ(roster.SelectedCharacterIndex(), GetParam().read);
}

// Values outside the roster go to the nearer end: 12 and 1000 read as 11, and -3 reads as 0.
// Ownership plays no part here, unlike in PlayedCharacterIndex.
INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionTest,
    testing::Values(SelectionCase{"Absent", std::nullopt, 0}, SelectionCase{"Inside", 5, 5},
                    SelectionCase{"Last", 11, 11}, SelectionCase{"PastTheEnd", 12, 11},
                    SelectionCase{"FarPastTheEnd", 1000, 11}, SelectionCase{"Negative", -3, 0}),
    [](const testing::TestParamInfo<SelectionCase>& testCase) {
      return std::string(testCase.param.name);
    });

// `read` is the index expected to be played, given the stored selection and the characters owned.
// A `firstPrice` above 0 takes away the free character that the fallback otherwise lands on.
struct PlayedCase {
  const char* name;
  std::optional<int> stored;
  std::vector<int> bought;  // sequence numbers stored as unlocked
  int read;
  int firstPrice = 0;  // the shipped first character is free
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const PlayedCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayedCharacterTest : public CharacterRosterTest,
                            public testing::WithParamInterface<PlayedCase> {};

// The shipped roster has 12 characters, indices 0 to 11, and only the first is free.
TEST_P(PlayedCharacterTest, AStoredSelectionPlaysOnlyWhenItIsTheirsAndTheSaveKeepsIt) {
  const CharacterContainer& roster = Services().GetCharacterContainer();
  ASSERT_EQ(roster.CharacterInforControllers().size(), 12U);
  // The container is const but its entries point to mutable records, so the template's price can
  // be changed in place, before the index is asked for.
  roster.CharacterInforControllers().front()->characterPrice = GetParam().firstPrice;
  for (const int index : GetParam().bought) {
    // Ownership is stored by character name, so the sequence number is first turned into the name
    // at that position.
    Store().SetInt(
        roster.CharacterInforControllers().at(static_cast<std::size_t>(index))->characterName, 1);
  }
  if (GetParam().stored) {
    Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, *GetParam().stored);
  }
  EXPECT_EQ(roster.PlayedCharacterIndex(), GetParam().read);
  // Falling back must not repair the save: a missing key stays missing, and a locked or
  // out-of-range selection keeps its stored value.
  EXPECT_EQ(Store().HasKey(StoreKeys::PPK_SELECTED_CHARACTER), GetParam().stored.has_value());
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0), GetParam().stored.value_or(0));
}

// An unowned or out-of-range selection falls back to an owned character: with 9 stored, 3 and 7
// bought and the first priced, the answer is 3, the lowest owned. With nothing owned it is 0. A
// value past the end is not clamped first, so 12 gives 0 even though 11 is bought. With no stored
// selection the answer is 0, even when the first is priced and 3 is owned.
INSTANTIATE_TEST_SUITE_P(
    Selections, PlayedCharacterTest,
    testing::Values(PlayedCase{"Absent", std::nullopt, {}, 0}, PlayedCase{"TheFreeOne", 0, {}, 0},
                    PlayedCase{"Bought", 5, {5}, 5}, PlayedCase{"LastBought", 11, {11}, 11},
                    PlayedCase{"Locked", 5, {}, 0},
                    PlayedCase{"LockedWhileAnotherIsBought", 5, {3}, 0},
                    PlayedCase{"PastTheEnd", 12, {11}, 0}, PlayedCase{"FarPastTheEnd", 1000, {}, 0},
                    PlayedCase{"Negative", -3, {}, 0},
                    PlayedCase{"LockedAndTheFirstIsPriced", 9, {3, 7}, 3, 100},
                    PlayedCase{"NothingOwned", 4, {}, 0, 100},
                    PlayedCase{"AbsentAndTheFirstIsPriced", std::nullopt, {3}, 0, 100}),
    [](const testing::TestParamInfo<PlayedCase>& testCase) {
      return std::string(testCase.param.name);
    });

// No frame runs before the file is read, so the setter itself has to save; waiting for the end of
// a frame would fail here.
TEST_F(CharacterRosterTest, SelectingStoresAndSavesAtOnce) {
  Services().GetCharacterContainer().SetSelectedCharacterIndex(4);
  EXPECT_EQ(Saved(StoreKeys::PPK_SELECTED_CHARACTER), 4);
}

// At least the first template is free, and a created free record stores its flag at once. No
// template having a key therefore shows that none of them has been through creation.
TEST_F(CharacterRosterTest, TheTemplatesAreNeverCreatedSoOnlyShownCharactersUnlock) {
  for (const auto& entry : Services().GetCharacterContainer().CharacterInforControllers()) {
    EXPECT_FALSE(Store().HasKey(entry->characterName)) << entry->characterName;
  }
}

// With an empty store, opening the carousel unlocks the free characters and tints the rest.
TEST(CharacterRosterSceneTest, OpeningTheCarouselUnlocksTheFreeCharactersAndTintsTheRest) {
  GameHarness game;
  game.Load("Character");
  game.RunFrames(1);
  const auto* carousel = game.GetEngine().FindComponent<CharacterManager>();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->listCharacterInforController.size(), 12U);
  // Opened after the frame has run, so it reads the flags that the clones' creation has already
  // put in the file.
  const KeyValueStore reopened(game.DataDir());
  const auto& templates = ServicesManager::Instance(game.GetEngine())
                              ->GetCharacterContainer()
                              .CharacterInforControllers();
  for (const auto& clone : carousel->listCharacterInforController) {
    const bool free = clone->CharacterPrice() == 0;
    EXPECT_EQ(clone->IsUnlocked(), free) << clone->characterName;
    // The default of 0 lets a locked character pass whether its key is missing or holds 0; only a
    // free one must read 1.
    EXPECT_EQ(reopened.GetInt(clone->characterName, 0), free ? 1 : 0) << clone->characterName;
    EXPECT_EQ(clone->meshRenderer->SharedMaterial()->GetColor(),
              free ? clone->unlockedColor : clone->lockedColor)
        << clone->characterName;
    // Each clone tints its own copy; the roster's shared material stays as authored.
    const auto& source = templates.at(static_cast<std::size_t>(clone->SequenceNumber()));
    // The template is looked up by the clone's sequence number, not by loop position, so the
    // pairing does not depend on the carousel's order. Only the material is copied: the mesh must
    // be the same object in both.
    EXPECT_NE(source->Material(), clone->Material());
    EXPECT_EQ(source->Material()->GetColor(), Color{});
    EXPECT_EQ(source->Mesh(), clone->Mesh());
  }
}

// `bought` and `worn` are roster indices. `stored` is not optional here because every case writes
// a selection.
struct WornCase {
  const char* name;
  int stored;
  std::optional<int> bought;
  int worn;
};

void PrintTo(const WornCase& c, std::ostream* out) {
  *out << c.name;
}

class WornCharacterTest : public testing::TestWithParam<WornCase> {};

// The store is filled before the scene loads, so the player finds the selection and the unlock
// flag when it starts.
TEST_P(WornCharacterTest, ThePlayerWearsTheSelectedCharacterOnlyWhenItIsTheirs) {
  GameHarness game;
  KeyValueStore& store = game.GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, GetParam().stored);
  if (GetParam().bought) {
    store.SetInt(
        GameHarness::Data().characters.at(static_cast<std::size_t>(*GetParam().bought)).name, 1);
  }
  game.Load("Ingame");
  game.RunFrames(1);
  const auto* player = game.GetEngine().FindComponent<PlayerController>();
  ASSERT_NE(player, nullptr);
  const auto& roster = ServicesManager::Instance(game.GetEngine())
                           ->GetCharacterContainer()
                           .CharacterInforControllers();
  const CharacterInforController& worn = *roster.at(static_cast<std::size_t>(GetParam().worn));
  EXPECT_EQ(player->meshFilter->SharedMesh(), worn.Mesh());
  // The body draws with its own copy, so the roster's material stays as authored.
  EXPECT_NE(player->meshRenderer->SharedMaterial(), worn.Material());
  // Wearing the fallback character leaves the player's stored selection as it was.
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SELECTED_CHARACTER), GetParam().stored);
}

// PastTheEnd owns character 11 yet wears 0: the body follows the played index, which falls back,
// and not the selected index, which would clamp 99 to 11.
INSTANTIATE_TEST_SUITE_P(Selections, WornCharacterTest,
                         testing::Values(WornCase{"First", 0, std::nullopt, 0},
                                         WornCase{"Bought", 3, 3, 3},
                                         WornCase{"Locked", 3, std::nullopt, 0},
                                         WornCase{"PastTheEnd", 99, 11, 0},
                                         WornCase{"Negative", -2, std::nullopt, 0}),
                         [](const testing::TestParamInfo<WornCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

// Every scene carries a services object; only the first lives on, with the roster it was made with.
TEST(CharacterRosterSceneTest, TheRosterOfTheFirstServicesObjectServesEveryLaterScene) {
  GameHarness game;
  game.Load("Home");
  game.RunFrames(1);
  ServicesManager* first = ServicesManager::Instance(game.GetEngine());
  ASSERT_NE(first, nullptr);
  // Plain `auto` copies the list. A reference would compare the container with itself below and
  // could not show a change.
  const auto templates = first->GetCharacterContainer().CharacterInforControllers();

  game.Load("Character");
  game.RunFrames(1);
  EXPECT_EQ(ServicesManager::Instance(game.GetEngine()), first);
  // One frame after the second scene loads, its own services object must be gone, leaving the
  // first as the only one.
  EXPECT_EQ(game.GetEngine().Objects().FindComponents<ServicesManager>().size(), 1U);
  EXPECT_EQ(first->GetCharacterContainer().CharacterInforControllers(), templates);
  const auto* carousel = game.GetEngine().FindComponent<CharacterManager>();
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->listCharacterInforController.size(), templates.size());
}

}  // namespace
}  // namespace skyhop
