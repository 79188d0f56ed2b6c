#include "content/data/SaveSummary.h"

#include <string>
#include <string_view>
#include <variant>

#include "content/data/GameData.h"
#include "content/scenes/SharedServices.h"
#include "engine/store/SaveCheck.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {

int StoredInt(const StoredValues& values, std::string_view key, int absent) {
  const auto found = values.find(key);
  if (found == values.end()) {
    return absent;
  }
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : absent;
}

const char* Verdict(SaveCheck::State state) {
  switch (state) {
    case SaveCheck::State::kNoSave:
      return "none";
    case SaveCheck::State::kIntact:
      return "intact";
    case SaveCheck::State::kDamaged:
      return "damaged";
    case SaveCheck::State::kUnavailable:
      return "unavailable";
    case SaveCheck::State::kUnreadable:
      return "unreadable";
  }
  return "unavailable";
}

}  // namespace

nlohmann::ordered_json SaveSummary(const SaveCheck& check, const GameData& data) {
  nlohmann::ordered_json unlocked = nlohmann::ordered_json::array();
  int spent = 0;
  for (const CharacterDescription& character : data.characters) {
    // A free character is the player's whether or not the store has noted it yet.
    if (character.price == 0 || StoredInt(check.values, character.name, 0) == 1) {
      unlocked.push_back(character.name);
      spent += character.price;
    }
  }
  return {{"save", Verdict(check.state)},
          {"level", StoredInt(check.values, StoreKeys::PPK_SAVED_LEVEL, 1)},
          {"bank", StoredInt(check.values, StoreKeys::PPK_TOTAL_COINS, kInitialCoins)},
          {"unlocked", unlocked},
          {"spent", spent},
          // As the game reads them: sound and music are off only at 0, quick swipes on only at 1.
          {"sound", StoredInt(check.values, StoreKeys::PPK_SOUND, 1) != 0},
          {"music", StoredInt(check.values, StoreKeys::PPK_MUSIC, 1) != 0},
          {"quickSwipe", StoredInt(check.values, StoreKeys::PPK_QUICK_SWIPE, 0) == 1}};
}

}  // namespace skyhop
