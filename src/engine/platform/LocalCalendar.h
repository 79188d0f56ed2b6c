#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skyhop {

// Which calendar day it is where the player lives, as a day number (days since 1970-01-01).
// Game code asks this rather than the system clock, so tests and replays can pin the day: a
// pinned day stays put, and an unpinned one follows the local wall clock.
class LocalCalendar {
 public:
  // Follows the local wall clock until a day is pinned.
  LocalCalendar() = default;
  explicit LocalCalendar(std::optional<std::int32_t> pinnedDay) : pinnedDay_(pinnedDay) {}

  // Today's day number.
  [[nodiscard]] std::int32_t Today() const;
  // Pins today to `day`; nullopt follows the wall clock again.
  void Pin(std::optional<std::int32_t> day) { pinnedDay_ = day; }

  // The day number of a date of the proleptic Gregorian calendar (month and day from 1).
  [[nodiscard]] static std::int32_t DayNumber(int year, unsigned month, unsigned day);
  // The day number of "YYYY-MM-DD", or nullopt when it is not a real date of years 1970-9999.
  [[nodiscard]] static std::optional<std::int32_t> ParseDate(std::string_view text);

 private:
  std::optional<std::int32_t> pinnedDay_;
};

}  // namespace skyhop
