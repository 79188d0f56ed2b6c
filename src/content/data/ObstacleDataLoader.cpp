#include "content/data/ObstacleDataLoader.h"

#include <optional>
#include <string>

#include "common/EnumNames.h"
#include "content/data/DataDocument.h"
#include "content/data/JsonFieldReader.h"

namespace skyhop {

namespace {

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
  std::optional<JsonFieldReader> read =
      kinds.Object(EnumName(kind), "an object with width, height and depth");
  if (!read) {
    return std::nullopt;
  }
  JsonFieldReader& entry = *read;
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
  return ParseDataDocument<ObstacleSizeTable>(
      text, fileName, "kinds", [](JsonFieldReader& top) -> std::optional<ObstacleSizeTable> {
        const auto entries = ReadEnumKeyedTable<ObstacleType, ObstacleSizeTable::Entry>(
            top, "kinds", "an object with one entry per obstacle kind", ReadKind);
        return entries ? std::optional(ObstacleSizeTable(*entries)) : std::nullopt;
      });
}

LoadResult<ObstacleSizeTable> LoadObstacleData(const std::filesystem::path& file) {
  return LoadDataDocument(file, ParseObstacleData);
}

}  // namespace skyhop
