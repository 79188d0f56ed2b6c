#include "content/data/DailyRewardDataLoader.h"

#include <optional>
#include <string>

#include "common/EnumNames.h"
#include "content/data/DataDocument.h"
#include "content/data/JsonFieldReader.h"

namespace skyhop {

namespace {

// More than any character costs: a day's reward beyond this is a typing slip.
constexpr int kMostCoins = 100000;

std::optional<int> ReadDay(JsonFieldReader& days, DayType day) {
  const std::string_view field = EnumName(day);
  const std::optional<int> coins = days.Int(field);
  if (coins && *coins < 1) {
    days.Report(field, std::to_string(*coins) + " coins is no reward; give 1 or more");
    return std::nullopt;
  }
  if (!days.RequireAtMost(field, coins, 1, kMostCoins)) {
    return std::nullopt;
  }
  return coins;
}

// Keeping the streak going must never pay less than the day before.
void CheckRising(JsonFieldReader& top, const std::vector<DailyRewardConfiguration>& rewards) {
  for (std::size_t i = 1; i < rewards.size(); ++i) {
    const DailyRewardConfiguration& before = rewards[i - 1];
    const DailyRewardConfiguration& day = rewards[i];
    if (day.CoinAmount() < before.CoinAmount()) {
      top.Report("days." + std::string(EnumName(day.DayType())),
                 std::to_string(day.CoinAmount()) + " is less than " +
                     std::string(EnumName(before.DayType())) + "'s " +
                     std::to_string(before.CoinAmount()) +
                     "; a longer streak must pay at least as much");
    }
  }
}

}  // namespace

LoadResult<std::vector<DailyRewardConfiguration>> ParseDailyRewardData(std::string_view text,
                                                                       std::string_view fileName) {
  return ParseDataDocument<std::vector<DailyRewardConfiguration>>(
      text, fileName, "days",
      [](JsonFieldReader& top) -> std::optional<std::vector<DailyRewardConfiguration>> {
        const auto coins = ReadEnumKeyedTable<DayType, int>(
            top, "days", "an object with the coins of each day, DAY_1 to DAY_9", ReadDay);
        if (!coins) {
          return std::nullopt;
        }
        std::vector<DailyRewardConfiguration> rewards;
        for (const DayType day : AllEnumValues<DayType>()) {
          rewards.emplace_back(day, (*coins)[static_cast<std::size_t>(day)]);
        }
        if (top.Problems().empty()) {
          CheckRising(top, rewards);
        }
        return rewards;
      });
}

LoadResult<std::vector<DailyRewardConfiguration>> LoadDailyRewardData(
    const std::filesystem::path& file) {
  return LoadDataDocument(file, ParseDailyRewardData);
}

}  // namespace skyhop
