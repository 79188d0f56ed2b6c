#include "content/data/CharacterDataLoader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "content/data/DataDocument.h"
#include "content/data/JsonDocument.h"
#include "content/data/JsonFieldReader.h"
#include "services/StoreKeys.h"

namespace skyhop {

template <>
struct EnumNameTable<CharacterShape> {
  static constexpr std::string_view kWhat = "part shape";
  static constexpr std::array<std::string_view, 6> kNames{"BOX",  "ROUNDED_BOX", "CYLINDER",
                                                          "CONE", "SPHERE",      "TORUS"};
};

namespace {

using nlohmann::json;

// Names a character may not take: its unlocked flag would overwrite one of the game's own keys.
constexpr std::array<std::string_view, 14> kFixedKeys{
    StoreKeys::PPK_SAVED_LEVEL,
    StoreKeys::PPK_SAVED_USER_NAME,
    StoreKeys::PPK_TOTAL_COINS,
    StoreKeys::PPK_SOUND,
    StoreKeys::PPK_MUSIC,
    StoreKeys::PPK_SELECTED_CHARACTER,
    StoreKeys::PPK_IS_CLAIMED_LAST_REWARD,
    StoreKeys::PPK_SAVED_DAY_TIME_OF_LATEST_REWARD,
    StoreKeys::PPK_SAVED_DAILY_REWARD_CONFIGURATION_INDEX,
    StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY,
    StoreKeys::PPK_DAILY_REWARD_STREAK_DAY,
    StoreKeys::PPK_DAILY_REWARD_CLAIMED_DAYS,
    StoreKeys::PPK_SWIPE_TAUGHT,
    StoreKeys::PPK_QUICK_SWIPE,
};

// Three numbers [x, y, z]; `positive` asks for every one above 0. Absent gives `absent`, or a
// problem when there is no such default.
std::optional<glm::vec3> ReadVector(JsonFieldReader& reader, std::string_view field,
                                    std::optional<glm::vec3> absent, bool positive) {
  if (absent && !reader.Has(field)) {
    return absent;
  }
  const json* value = reader.Field(field, "three numbers [x, y, z]");
  if (value == nullptr) {
    return std::nullopt;
  }
  const bool numbers =
      value->is_array() && value->size() == 3 &&
      std::all_of(value->begin(), value->end(), [](const json& n) { return n.is_number(); });
  if (!numbers) {
    reader.Report(field, value->dump() + " is not three numbers; write [x, y, z]");
    return std::nullopt;
  }
  const glm::vec3 vector((*value)[0].get<float>(), (*value)[1].get<float>(),
                         (*value)[2].get<float>());
  if (positive && !(vector.x > 0.0F && vector.y > 0.0F && vector.z > 0.0F)) {
    reader.Report(field, value->dump() + " must be above 0 on every axis (world units)");
    return std::nullopt;
  }
  return vector;
}

std::optional<CharacterPart> ReadPart(const json& value, const std::string& where,
                                      const std::string& path, std::vector<std::string>& problems) {
  JsonFieldReader part(value, where, path, problems);
  if (!part.IsObject()) {
    return std::nullopt;
  }
  part.RejectUnknownFields({"shape", "size", "offset", "rotation", "color"});
  const auto shape = part.Enum<CharacterShape>("shape");
  const auto size = ReadVector(part, "size", std::nullopt, true);
  const auto offset = ReadVector(part, "offset", glm::vec3(0.0F), false);
  const auto rotation = ReadVector(part, "rotation", glm::vec3(0.0F), false);
  const auto color = part.Colour("color");
  if (!shape || !size || !offset || !rotation || !color) {
    return std::nullopt;
  }
  return CharacterPart{*shape, *size, *offset, *rotation, *color};
}

// A tint from the entry, else the file's default for every character.
std::optional<Color> ReadTint(JsonFieldReader& entry, std::string_view field,
                              const std::optional<Color>& fallback) {
  if (!entry.Has(field)) {
    return fallback;
  }
  return entry.Colour(field);
}

struct Defaults {
  std::optional<Color> locked;
  std::optional<Color> unlocked;
};

std::optional<CharacterDescription> ReadCharacter(const json& value, std::size_t index,
                                                  const std::string& file, const Defaults& defaults,
                                                  std::set<std::string>& names,
                                                  std::vector<std::string>& problems) {
  const std::size_t problemsBefore = problems.size();
  std::string where = file + ": " + IndexedField("characters", index);
  if (value.is_object() && value.contains("name") && value["name"].is_string()) {
    where += " (" + value["name"].get<std::string>() + ")";
  }
  JsonFieldReader entry(value, where, "", problems);
  if (!entry.IsObject()) {
    return std::nullopt;
  }
  entry.RejectUnknownFields({"name", "price", "lockedColor", "unlockedColor", "parts"});

  CharacterDescription character;
  if (const auto name = entry.String("name")) {
    character.name = *name;
    if (name->empty()) {
      entry.Report("name", "is empty; the name is the character's key in the save, give one");
    } else if (std::find(kFixedKeys.begin(), kFixedKeys.end(), *name) != kFixedKeys.end()) {
      entry.Report("name", "\"" + *name + "\" is one of the game's own save keys; rename it");
    } else if (!names.insert(*name).second) {
      entry.Report("name", "\"" + *name +
                               "\" is used by an earlier character; the two would share one "
                               "unlocked flag, so rename one");
    }
  }
  if (const auto price = entry.Int("price")) {
    character.price = *price;
    if (*price < 0) {
      entry.Report("price", std::to_string(*price) + " is below 0; use 0 for a free character");
    } else if (index == 0 && *price != 0) {
      entry.Report("price", std::to_string(*price) +
                                " leaves a new player with a locked character; make the first "
                                "character free (0)");
    }
  }
  const auto locked = ReadTint(entry, "lockedColor", defaults.locked);
  const auto unlocked = ReadTint(entry, "unlockedColor", defaults.unlocked);
  if (locked && unlocked) {
    character.lockedColor = *locked;
    character.unlockedColor = *unlocked;
  }
  if (const json* parts = entry.Array("parts", "an array of body parts"); parts != nullptr) {
    if (parts->empty()) {
      entry.Report("parts", "is empty; give the character at least one part");
    }
    for (std::size_t k = 0; k < parts->size(); ++k) {
      if (auto part = ReadPart((*parts)[k], where, IndexedField("parts", k), problems)) {
        character.parts.push_back(*part);
      }
    }
  }
  if (problems.size() != problemsBefore) {
    return std::nullopt;
  }
  return character;
}

}  // namespace

LoadResult<std::vector<CharacterDescription>> ParseCharacterData(std::string_view text,
                                                                 std::string_view fileName) {
  LoadResult<std::vector<CharacterDescription>> result;
  std::vector<std::string>& problems = result.problems;
  const std::string file(fileName);
  const std::optional<json> document = ParseJsonDocument(text, fileName, problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, file, "", problems);
  if (!top.IsObject()) {
    return result;
  }
  top.RejectUnknownFields({"lockedColor", "unlockedColor", "characters"});
  const Defaults defaults{top.Colour("lockedColor"), top.Colour("unlockedColor")};
  const json* list = top.Array("characters", "an array of characters, the free one first");
  if (list == nullptr) {
    return result;
  }
  if (list->empty()) {
    top.Report("characters", "is empty; give the game at least one (free) character");
    return result;
  }
  std::vector<CharacterDescription> characters;
  std::set<std::string> names;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (auto character = ReadCharacter((*list)[i], i, file, defaults, names, problems)) {
      characters.push_back(std::move(*character));
    }
  }
  if (problems.empty()) {
    result.value = std::move(characters);
  }
  return result;
}

LoadResult<std::vector<CharacterDescription>> LoadCharacterData(const std::filesystem::path& file) {
  return LoadDataDocument(file, ParseCharacterData);
}

}  // namespace skyhop
