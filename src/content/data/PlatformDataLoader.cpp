#include "content/data/PlatformDataLoader.h"

#include <optional>
#include <string>

#include "common/EnumNames.h"
#include "content/data/DataDocument.h"
#include "content/data/JsonFieldReader.h"

namespace skyhop {

namespace {

std::optional<PlatformSizeTable::Entry> ReadSize(JsonFieldReader& sizes, PlatformSize size) {
  const std::string name(EnumName(size));
  std::optional<JsonFieldReader> read =
      sizes.Object(name, "an object with length and itemSlotsPerSide");
  if (!read) {
    return std::nullopt;
  }
  JsonFieldReader& entry = *read;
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
  return ParseDataDocument<PlatformSizeTable>(
      text, fileName, "sizes", [](JsonFieldReader& top) -> std::optional<PlatformSizeTable> {
        // Each size must be longer than the one before it, when both could be read.
        std::optional<PlatformSizeTable::Entry> previous;
        std::string previousName;
        auto readInOrder = [&](JsonFieldReader& sizes, PlatformSize size) {
          const std::optional<PlatformSizeTable::Entry> entry = ReadSize(sizes, size);
          if (entry && previous && !(entry->length > previous->length)) {
            sizes.Report(std::string(EnumName(size)) + ".length",
                         "must be longer than " + previousName + ".length (" +
                             FormatDataNumber(previous->length) +
                             "); sizes grow from SMALL to HUGE");
          }
          previous = entry;
          previousName = EnumName(size);
          return entry;
        };
        const auto entries = ReadEnumKeyedTable<PlatformSize, PlatformSizeTable::Entry>(
            top, "sizes", "an object with one entry per platform size", readInOrder);
        return entries ? std::optional(PlatformSizeTable(*entries)) : std::nullopt;
      });
}

LoadResult<PlatformSizeTable> LoadPlatformData(const std::filesystem::path& file) {
  return LoadDataDocument(file, ParsePlatformData);
}

}  // namespace skyhop
