#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop {

// The calendar days the daily reward was claimed on, as runs of consecutive days, kept in the
// save as text ("20454+7 20470+1": a first day and how many follow from it). Whatever the clock
// does, a day in here is never claimed again.
class ClaimedDays {
 public:
  // Enough for years of play with gaps; past it the oldest runs are let go.
  static constexpr std::size_t kMostRuns = 64;

  // A run of `count` days from `first`.
  struct Run {
    std::int32_t first = 0;
    std::int32_t count = 1;
    bool operator==(const Run&) const = default;
  };

  ClaimedDays() = default;
  // The days written as Text() gives them; nothing when the text is not in that form.
  static std::optional<ClaimedDays> Parse(std::string_view text);

  [[nodiscard]] bool Contains(std::int32_t day) const;
  // Notes the day, joining it to the runs beside it.
  void Add(std::int32_t day);
  [[nodiscard]] std::string Text() const;
  [[nodiscard]] const std::vector<Run>& Runs() const { return runs_; }

 private:
  std::vector<Run> runs_;  // in day order, neither overlapping nor touching
};

}  // namespace skyhop
