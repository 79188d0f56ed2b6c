#include "content/ObstacleDataLoader.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "content/JsonDocument.h"
#include "content/JsonFieldReader.h"

namespace skyhop {

namespace {

using nlohmann::json;

std::optional<float> ReadExtent(JsonFieldReader& entry, std::string_view field) {
  // World units: the shipped obstacles measure 0.8 to 3.2; a lane is 5 wide.
  constexpr float kLargest = 20.0F;
  const std::optional<float> extent = entry.Number(field);
  if (extent && !(*extent > 0.0F)) {
    entry.Report(field, FormatDataNumber(*extent) + " must be above 0 (world units)");
    return std::nullopt;
  }
  if (!entry.RequireAtMost(field, extent, 0.1F, kLargest)) {
    return std::nullopt;
  }
  return extent;
}

std::optional<ObstacleSizeTable::Entry> ReadKind(JsonFieldReader& kinds, ObstacleType kind) {
  const std::string name(EnumName(kind));
  const json* value = kinds.Field(name, "an object with width, height and depth");
  if (value == nullptr) {
    return std::nullopt;
  }
  JsonFieldReader entry(*value, kinds.Where(), kinds.FieldPath(name), kinds.Problems());
  if (!entry.IsObject()) {
    return std::nullopt;
  }
  entry.RejectUnknownFields({"width", "height", "depth"});
  const std::optional<float> width = ReadExtent(entry, "width");
  const std::optional<float> height = ReadExtent(entry, "height");
  const std::optional<float> depth = ReadExtent(entry, "depth");
  if (!width || !height || !depth) {
    return std::nullopt;
  }
  return ObstacleSizeTable::Entry{*width, *height, *depth};
}

}  // namespace

LoadResult<ObstacleSizeTable> ParseObstacleData(std::string_view text, std::string_view fileName) {
  LoadResult<ObstacleSizeTable> result;
  std::vector<std::string>& problems = result.problems;
  const std::optional<json> document = ParseJsonDocument(text, fileName, problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, std::string(fileName), "", problems);
  top.RejectUnknownFields({"kinds"});
  const json* kindsValue = top.Field("kinds", "an object with one entry per obstacle kind");
  if (kindsValue == nullptr) {
    return result;
  }
  JsonFieldReader kinds(*kindsValue, std::string(fileName), "kinds", problems);
  if (!kinds.IsObject()) {
    return result;
  }
  kinds.RejectUnknownFields(EnumNameTable<ObstacleType>::kNames);
  std::array<ObstacleSizeTable::Entry, ObstacleSizeTable::kKindCount> entries{};
  for (const ObstacleType kind : AllEnumValues<ObstacleType>()) {
    if (const auto entry = ReadKind(kinds, kind)) {
      entries[static_cast<std::size_t>(kind)] = *entry;
    }
  }
  if (problems.empty()) {
    result.value = ObstacleSizeTable(entries);
  }
  return result;
}

LoadResult<ObstacleSizeTable> LoadObstacleData(const std::filesystem::path& file) {
  LoadResult<ObstacleSizeTable> result;
  const std::optional<std::string> text = ReadDataFile(file, result.problems);
  if (!text) {
    return result;
  }
  return ParseObstacleData(*text, file.string());
}

}  // namespace skyhop
