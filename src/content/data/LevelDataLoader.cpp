#include "content/data/LevelDataLoader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/data/DataDocument.h"
#include "content/data/JsonFieldReader.h"
#include "content/data/LevelCoverage.h"

namespace skyhop {

namespace {

using nlohmann::json;

// The word a levels file uses for "this band never ends".
constexpr std::string_view kOpenEndWord = "max";
// The plan keeps one record per platform of a level and is drawn whole when the level starts:
// the shipped bands plan a few dozen; more than this is a typo that would exhaust memory.
constexpr int kMostPlanPlatforms = 1000;

// Reports `field` when `value` is below `lowest`.
void RequireAtLeast(JsonFieldReader& reader, std::string_view field,
                    const std::optional<int>& value, int lowest, std::string_view why) {
  if (value && *value < lowest) {
    reader.Report(field, std::to_string(*value) + " is below " + std::to_string(lowest) + "; " +
                             std::string(why));
  }
}

// Reports the upper bound of a drawn range when it lies below the lower one.
void RequireOrdered(JsonFieldReader& reader, std::string_view minField,
                    const std::optional<int>& low, std::string_view maxField,
                    const std::optional<int>& high) {
  if (low && high && *high < *low) {
    reader.Report(maxField, std::to_string(*high) + " is below " + std::string(minField) + " " +
                                std::to_string(*low) + "; the value is drawn from " +
                                std::string(minField) + " up to but not including " +
                                std::string(maxField));
  }
}

// The two bounds of a drawn range, `minField` and `maxField`, each reported when it lies
// outside `lowest` (`whyLowest` says why) to `highest`, and the upper one when it lies below the
// lower one.
std::pair<std::optional<int>, std::optional<int>> ReadDrawnRange(JsonFieldReader& reader,
                                                                 std::string_view minField,
                                                                 std::string_view maxField,
                                                                 int lowest, int highest,
                                                                 std::string_view whyLowest) {
  const std::optional<int> low = reader.Int(minField);
  const std::optional<int> high = reader.Int(maxField);
  RequireAtLeast(reader, minField, low, lowest, whyLowest);
  reader.RequireAtMost(minField, low, lowest, highest);
  reader.RequireAtMost(maxField, high, lowest, highest);
  RequireOrdered(reader, minField, low, maxField, high);
  return {low, high};
}

std::optional<ObstacleAmountConfiguration> ReadObstacleRow(const json& value,
                                                           const std::string& where,
                                                           const std::string& path,
                                                           std::vector<std::string>& problems) {
  JsonFieldReader row(value, where, path, problems);
  if (!row.IsObject()) {
    return std::nullopt;
  }
  row.RejectUnknownFields({"obstacleAmount", "frequency"});
  // Obstacles stand together at one end of a platform; the shipped bands put one there.
  constexpr int kMostObstacles = 8;
  const std::optional<int> amount = row.Int("obstacleAmount");
  RequireAtLeast(row, "obstacleAmount", amount, 0, "use 0 for a platform without obstacles");
  const bool amountFits = row.RequireAtMost("obstacleAmount", amount, 0, kMostObstacles);
  // Only the ratios of a table's weights count; this leaves room for any ratio worth drawing.
  constexpr float kHeaviest = 1000.0F;
  const std::optional<float> frequency = row.Weight("frequency");
  const bool frequencyFits = row.RequireAtMost("frequency", frequency, 0.0F, kHeaviest);
  if (!amount || !frequency || !amountFits || !frequencyFits) {
    return std::nullopt;
  }
  return ObstacleAmountConfiguration(*amount, *frequency);
}

std::optional<PlatformConfiguration> ReadGroup(const json& value, const std::string& where,
                                               const std::string& path,
                                               std::vector<std::string>& problems) {
  const std::size_t problemsBefore = problems.size();
  JsonFieldReader group(value, where, path, problems);
  if (!group.IsObject()) {
    return std::nullopt;
  }
  group.RejectUnknownFields({"minPlatformAmount", "maxPlatformAmount", "platformCreationType",
                             "listPlatformSize", "listObstacleType",
                             "listObstacleAmountConfiguration"});
  PlatformConfigurationFields fields;
  // Platforms of one group: the shipped groups draw 5 to 14.
  constexpr int kMostGroupPlatforms = 200;
  const auto [minAmount, maxAmount] =
      ReadDrawnRange(group, "minPlatformAmount", "maxPlatformAmount", 0, kMostGroupPlatforms,
                     "a group has 0 platforms or more");
  const auto creationType = group.Enum<PlatformCreationType>("platformCreationType");
  const auto sizes = group.EnumList<PlatformSize>("listPlatformSize");
  if (sizes && sizes->empty()) {
    group.Report("listPlatformSize",
                 "is empty; list at least one of " + EnumNameChoices<PlatformSize>());
  }
  const auto kinds = group.EnumList<ObstacleType>("listObstacleType");

  std::vector<ObstacleAmountConfiguration> rows;
  if (const json* table = group.Array("listObstacleAmountConfiguration"); table != nullptr) {
    for (std::size_t k = 0; k < table->size(); ++k) {
      const std::string rowPath =
          group.FieldPath(IndexedField("listObstacleAmountConfiguration", k));
      if (auto row = ReadObstacleRow((*table)[k], where, rowPath, problems)) {
        rows.push_back(*row);
      }
    }
  }
  if (kinds && kinds->empty()) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (rows[k].ObstacleAmount() >= 1) {
        group.Report("listObstacleType",
                     "is empty, but " + IndexedField("listObstacleAmountConfiguration", k) +
                         " puts " + std::to_string(rows[k].ObstacleAmount()) +
                         (rows[k].ObstacleAmount() == 1 ? " obstacle" : " obstacles") +
                         " on a platform; list the obstacle kinds or make that obstacleAmount 0");
        break;
      }
    }
  }
  if (problems.size() != problemsBefore) {
    return std::nullopt;
  }
  fields.minPlatformAmount = *minAmount;
  fields.maxPlatformAmount = *maxAmount;
  fields.platformCreationType = *creationType;
  fields.listPlatformSize = MakeSharedList(*sizes);
  fields.listObstacleType = MakeSharedList(*kinds);
  fields.listObstacleAmountConfiguration = MakeSharedList(std::move(rows));
  return PlatformConfiguration(std::move(fields));
}

// Reports a band whose level plan can be empty, or longer than a level may be.
void FindPlanProblems(JsonFieldReader& band, const std::vector<PlatformConfiguration>& groups) {
  int fewest = 0;
  int most = 0;
  for (const PlatformConfiguration& group : groups) {
    // A group draws from its minimum up to but not including its maximum.
    fewest += group.MinPlatformAmount();
    most += std::max(group.MinPlatformAmount(), group.MaxPlatformAmount() - 1);
  }
  if (most > kMostPlanPlatforms) {
    band.Report("listPlatformConfiguration",
                "can plan " + std::to_string(most) +
                    " platforms for one level, which is out of range; its groups may draw at "
                    "most " +
                    std::to_string(kMostPlanPlatforms) + " together");
  } else if (fewest == 0) {
    band.Report("listPlatformConfiguration",
                "can plan a level without a single platform, as every group may draw 0; give "
                "at least one group a minPlatformAmount of 1 or more");
  }
}

// The level range of a band, or nothing after reporting why it cannot be used.
std::optional<BandRange> ReadRange(JsonFieldReader& reader, std::size_t index) {
  const std::optional<int> minLevel = reader.Int("minLevel");
  std::optional<int> maxLevel;
  if (const json* end = reader.Field("maxLevel", "a whole number, or \"max\" for the last band");
      end != nullptr) {
    if (end->is_string() && end->get_ref<const std::string&>() == kOpenEndWord) {
      maxLevel = LevelConfiguration::kOpenMaxLevel;
    } else if (end->is_string()) {
      reader.Report("maxLevel", end->dump() +
                                    " is not a level; use a whole number, or \"max\" "
                                    "for a band that plays on for good");
    } else {
      maxLevel = reader.Int("maxLevel");
    }
  }
  if (!minLevel || !maxLevel) {
    return std::nullopt;
  }
  if (*maxLevel <= *minLevel) {
    reader.Problems().push_back(reader.Where() + " (minLevel " + std::to_string(*minLevel) +
                                ", maxLevel " + std::to_string(*maxLevel) + "): maxLevel " +
                                "must be above minLevel; a band plays minLevel up to but not "
                                "including maxLevel");
    return std::nullopt;
  }
  const BandRange range{index, *minLevel, *maxLevel};
  if (*minLevel < 1) {
    reader.Problems().push_back(reader.Where() + " (minLevel " + std::to_string(*minLevel) +
                                "): minLevel must be 1 or more; levels are numbered from 1");
    return std::nullopt;
  }
  return range;
}

// Everything of a band but its range; nothing when some field has a problem.
std::optional<LevelConfiguration> ReadBand(JsonFieldReader& band, const BandRange& range,
                                           std::vector<std::string>& problems) {
  const std::size_t problemsBefore = problems.size();
  band.RejectUnknownFields(
      {"minLevel", "maxLevel", "backgroundTopColor", "backgroundBottomColor", "backgroundMusicClip",
       "platformType", "minPlayerMovementSpeed", "maxPlayerMovementSpeed", "minPlayerJumpingPoints",
       "maxPlayerJumpingPoints", "minCoinItemAmount", "maxCoinItemAmount", "magnetItemFrequency",
       "shieldItemFrequency", "listPlatformConfiguration"});
  const auto top = band.Colour("backgroundTopColor");
  const auto bottom = band.Colour("backgroundBottomColor");
  const auto music = band.String("backgroundMusicClip");
  const auto look = band.Enum<PlatformType>("platformType");

  // World units per second: the shipped bands run 14 to 20.
  constexpr int kFastest = 200;
  const auto [minSpeed, maxSpeed] =
      ReadDrawnRange(band, "minPlayerMovementSpeed", "maxPlayerMovementSpeed", 1, kFastest,
                     "the player must move forward (world units per second)");
  // One point per frame: the shipped jumps take 31 to 42 points, under a second at 60 frames.
  constexpr int kMostJumpPoints = 600;
  const auto [minPoints, maxPoints] =
      ReadDrawnRange(band, "minPlayerJumpingPoints", "maxPlayerJumpingPoints", 1, kMostJumpPoints,
                     "a jump needs at least one point to leave its lane");
  // Coins of one platform; the item slots of its size limit them further (checked with the
  // platform data).
  constexpr int kMostCoins = 100;
  const auto [minCoins, maxCoins] =
      ReadDrawnRange(band, "minCoinItemAmount", "maxCoinItemAmount", 0, kMostCoins,
                     "use 0 for platforms without coins");
  const auto magnet = band.Fraction("magnetItemFrequency");
  const auto shield = band.Fraction("shieldItemFrequency");

  std::vector<PlatformConfiguration> groups;
  if (const json* list = band.Array("listPlatformConfiguration"); list != nullptr) {
    if (list->empty()) {
      band.Report("listPlatformConfiguration",
                  "is empty; give the band at least one platform "
                  "group");
    }
    for (std::size_t j = 0; j < list->size(); ++j) {
      if (auto group = ReadGroup((*list)[j], band.Where(),
                                 IndexedField("listPlatformConfiguration", j), problems)) {
        groups.push_back(std::move(*group));
      }
    }
  }
  if (problems.size() == problemsBefore) {
    FindPlanProblems(band, groups);
  }
  if (problems.size() != problemsBefore) {
    return std::nullopt;
  }
  LevelConfigurationFields fields;
  fields.minLevel = range.minLevel;
  fields.maxLevel = range.maxLevel;
  fields.backgroundTopColor = *top;
  fields.backgroundBottomColor = *bottom;
  fields.backgroundMusicClip = *music;
  fields.platformType = *look;
  fields.minPlayerMovementSpeed = *minSpeed;
  fields.maxPlayerMovementSpeed = *maxSpeed;
  fields.minPlayerJumpingPoints = *minPoints;
  fields.maxPlayerJumpingPoints = *maxPoints;
  fields.minCoinItemAmount = *minCoins;
  fields.maxCoinItemAmount = *maxCoins;
  fields.magnetItemFrequency = *magnet;
  fields.shieldItemFrequency = *shield;
  fields.listPlatformConfiguration = MakeSharedList(std::move(groups));
  return LevelConfiguration(std::move(fields));
}

std::optional<std::vector<LevelConfiguration>> ReadBands(JsonFieldReader& top) {
  const std::string& file = top.Where();
  std::vector<std::string>& problems = top.Problems();
  const json* bands = top.Array("bands", "an array of level bands");
  if (bands == nullptr) {
    return std::nullopt;
  }
  std::vector<LevelConfiguration> levels;
  std::vector<BandRange> ranges;
  bool rangesReadable = true;
  for (std::size_t i = 0; i < bands->size(); ++i) {
    // Until its range is known, a band is named by its place in the list alone.
    JsonFieldReader unlabelled((*bands)[i], file + ": " + IndexedField("bands", i), "", problems);
    if (!unlabelled.IsObject()) {
      rangesReadable = false;
      continue;
    }
    const std::optional<BandRange> range = ReadRange(unlabelled, i);
    if (!range) {
      // The rest of the band is still checked, so one pass shows everything to fix.
      rangesReadable = false;
      ReadBand(unlabelled, BandRange{i, 1, 1}, problems);
      continue;
    }
    ranges.push_back(*range);
    JsonFieldReader band((*bands)[i], file + ": " + DescribeBand(*range), "", problems);
    if (auto level = ReadBand(band, *range, problems)) {
      levels.push_back(std::move(*level));
    }
  }
  // A broken range already has its line; the gaps it leaves would only repeat it.
  if (rangesReadable) {
    for (std::string& problem : FindCoverageProblems(ranges, file)) {
      problems.push_back(std::move(problem));
    }
  }
  return levels;
}

}  // namespace

LoadResult<std::vector<LevelConfiguration>> ParseLevelData(std::string_view text,
                                                           std::string_view fileName) {
  return ParseDataDocument<std::vector<LevelConfiguration>>(text, fileName, "bands", ReadBands);
}

LoadResult<std::vector<LevelConfiguration>> LoadLevelData(const std::filesystem::path& file) {
  return LoadDataDocument(file, ParseLevelData);
}

}  // namespace skyhop
