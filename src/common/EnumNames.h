#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/SharedEnums.h"

namespace skyhop {

// The names the data files use for an enumeration's values, in value order (the values run
// from 0 without gaps), and what one value is called in an error line.
template <class E>
struct EnumNameTable;

template <>
struct EnumNameTable<PlatformType> {
  static constexpr std::string_view kWhat = "platform look";
  static constexpr std::array<std::string_view, 10> kNames{
      "GREEN", "BLUE", "GRAY", "RED", "YELLOW", "WHITE", "CYAN", "PURPLE", "PINK", "BLACK"};
};

template <>
struct EnumNameTable<PlatformSize> {
  static constexpr std::string_view kWhat = "platform size";
  static constexpr std::array<std::string_view, 5> kNames{"SMALL", "NORMAL", "MEDIUM", "BIG",
                                                          "HUGE"};
};

template <>
struct EnumNameTable<PlatformCreationType> {
  static constexpr std::string_view kWhat = "lane pattern";
  static constexpr std::array<std::string_view, 4> kNames{"RANDOM", "SYMMETRY_LEFT",
                                                          "SYMMETRY_RIGHT", "WAVE"};
};

template <>
struct EnumNameTable<ObstacleType> {
  static constexpr std::string_view kWhat = "obstacle kind";
  static constexpr std::array<std::string_view, 4> kNames{"SPIKE_OBSTACLE", "SPINNER_OBSTACLE",
                                                          "FIRE_OBSTACLE", "ICE_OBSTACLE"};
};

template <>
struct EnumNameTable<ItemType> {
  static constexpr std::string_view kWhat = "item kind";
  static constexpr std::array<std::string_view, 3> kNames{"COIN", "MAGNET", "SHIELD"};
};

template <>
struct EnumNameTable<DayType> {
  static constexpr std::string_view kWhat = "day of the reward streak";
  static constexpr std::array<std::string_view, 9> kNames{
      "DAY_1", "DAY_2", "DAY_3", "DAY_4", "DAY_5", "DAY_6", "DAY_7", "DAY_8", "DAY_9"};
};

// Every value of E, in value order.
template <class E>
constexpr std::array<E, EnumNameTable<E>::kNames.size()> AllEnumValues() {
  std::array<E, EnumNameTable<E>::kNames.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<E>(i);
  }
  return values;
}

// The data-file name of `value`; "?" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < EnumNameTable<E>::kNames.size() ? EnumNameTable<E>::kNames[index] : "?";
}

// The value called `name` (exact spelling), if there is one.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (std::size_t i = 0; i < EnumNameTable<E>::kNames.size(); ++i) {
    if (EnumNameTable<E>::kNames[i] == name) {
      return static_cast<E>(i);
    }
  }
  return std::nullopt;
}

// "A, B, C or D": the names to offer in an error line.
template <class E>
std::string EnumNameChoices() {
  const auto& names = EnumNameTable<E>::kNames;
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      text += (i + 1 == names.size()) ? " or " : ", ";
    }
    text += names[i];
  }
  return text;
}

}  // namespace skyhop
