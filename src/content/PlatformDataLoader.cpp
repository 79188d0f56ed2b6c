#include "content/PlatformDataLoader.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "content/JsonDocument.h"
#include "content/JsonFieldReader.h"

namespace skyhop {

namespace {

using nlohmann::json;

std::optional<PlatformSizeTable::Entry> ReadSize(JsonFieldReader& sizes, PlatformSize size) {
  const std::string name(EnumName(size));
  const json* value = sizes.Field(name, "an object with length and itemSlotsPerSide");
  if (value == nullptr) {
    return std::nullopt;
  }
  JsonFieldReader entry(*value, sizes.Where(), sizes.FieldPath(name), sizes.Problems());
  if (!entry.IsObject()) {
    return std::nullopt;
  }
  entry.RejectUnknownFields({"length", "itemSlotsPerSide"});
  const std::optional<float> length = entry.Number("length");
  const std::optional<int> slots = entry.Int("itemSlotsPerSide");
  const int standard = PlatformSizeTable::StandardItemSlotsPerSide(size);
  if (slots && *slots != standard) {
    entry.Report("itemSlotsPerSide", std::to_string(*slots) + " does not match the game, which " +
                                         "puts " + std::to_string(standard) + " item slots on " +
                                         "each side of a " + name + " platform; write " +
                                         std::to_string(standard));
    return std::nullopt;
  }
  if (!length || !slots) {
    return std::nullopt;
  }
  // The outermost slots sit `slots` units from the centre; an item there needs half a unit.
  const float shortest = 2.0F * static_cast<float>(*slots) + 1.0F;
  if (*length < shortest) {
    entry.Report("length", FormatDataNumber(*length) + " is too short for " +
                               std::to_string(2 * *slots + 1) + " item slots one unit apart; " +
                               "make it at least " + FormatDataNumber(shortest));
    return std::nullopt;
  }
  // World units along the run: the shipped sizes are 15 to 30 long.
  constexpr float kLongest = 200.0F;
  if (!entry.RequireAtMost("length", length, shortest, kLongest)) {
    return std::nullopt;
  }
  return PlatformSizeTable::Entry{*length, *slots};
}

}  // namespace

LoadResult<PlatformSizeTable> ParsePlatformData(std::string_view text, std::string_view fileName) {
  LoadResult<PlatformSizeTable> result;
  std::vector<std::string>& problems = result.problems;
  const std::optional<json> document = ParseJsonDocument(text, fileName, problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, std::string(fileName), "", problems);
  top.RejectUnknownFields({"sizes"});
  const json* sizesValue = top.Field("sizes", "an object with one entry per platform size");
  if (sizesValue == nullptr) {
    return result;
  }
  JsonFieldReader sizes(*sizesValue, std::string(fileName), "sizes", problems);
  if (!sizes.IsObject()) {
    return result;
  }
  sizes.RejectUnknownFields(EnumNameTable<PlatformSize>::kNames);
  std::array<PlatformSizeTable::Entry, PlatformSizeTable::kSizeCount> entries{};
  std::optional<PlatformSizeTable::Entry> previous;
  std::string previousName;
  for (const PlatformSize size : AllEnumValues<PlatformSize>()) {
    const std::optional<PlatformSizeTable::Entry> entry = ReadSize(sizes, size);
    if (entry && previous && !(entry->length > previous->length)) {
      sizes.Report(std::string(EnumName(size)) + ".length",
                   "must be longer than " + previousName + ".length (" +
                       FormatDataNumber(previous->length) + "); sizes grow from SMALL to HUGE");
    }
    if (entry) {
      entries[static_cast<std::size_t>(size)] = *entry;
    }
    previous = entry;
    previousName = EnumName(size);
  }
  if (problems.empty()) {
    result.value = PlatformSizeTable(entries);
  }
  return result;
}

LoadResult<PlatformSizeTable> LoadPlatformData(const std::filesystem::path& file) {
  LoadResult<PlatformSizeTable> result;
  const std::optional<std::string> text = ReadDataFile(file, result.problems);
  if (!text) {
    return result;
  }
  return ParsePlatformData(*text, file.string());
}

}  // namespace skyhop
