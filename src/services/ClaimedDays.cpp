/*
 * Keeps claimed days as sorted runs and converts them to and from text. Parse and Add both leave
 * at least one unclaimed day between neighbouring runs, so Add never has to join more than two.
 * Text writes the form Parse accepts, with no days as empty text.
 */
#include "services/ClaimedDays.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace skyhop {

namespace {
// One past the run's last day, widened: an altered save may put a run at the end of the range.
std::int64_t End(const ClaimedDays::Run& run) {
  return static_cast<std::int64_t>(run.first) + run.count;
}
}  // namespace

std::optional<ClaimedDays> ClaimedDays::Parse(std::string_view text) {
  ClaimedDays days;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at != end) {
    Run run;
    auto [afterFirst, firstError] = std::from_chars(at, end, run.first);
    if (firstError != std::errc() || afterFirst == end || *afterFirst != '+') {
      return std::nullopt;
    }
    auto [afterCount, countError] = std::from_chars(afterFirst + 1, end, run.count);
    // Touching runs fail too: after 20454+7, whose End is 20461, the next run must start at 20462
    // or later.
    if (countError != std::errc() || run.count < 1 ||
        (!days.runs_.empty() && End(days.runs_.back()) >= run.first) || End(run) - 1 > INT32_MAX) {
      return std::nullopt;
    }
    days.runs_.push_back(run);
    at = afterCount;
    // Steps over the separator, which must have another run after it, so a trailing space fails.
    if (at != end && (*at++ != ' ' || at == end)) {
      return std::nullopt;
    }
  }
  return days;
}

bool ClaimedDays::Contains(std::int32_t day) const {
  return std::any_of(runs_.begin(), runs_.end(),
                     [day](const Run& run) { return run.first <= day && day < End(run); });
}

void ClaimedDays::Add(std::int32_t day) {
  if (Contains(day)) {
    return;
  }
  // The first run that ends at or after the day.
  auto next =
      std::find_if(runs_.begin(), runs_.end(), [day](const Run& run) { return End(run) >= day; });
  // With 5+2 and 8+1, adding 7 makes the first run 5+3, which then absorbs its neighbour into 5+4.
  if (next != runs_.end() && End(*next) == day) {
    ++next->count;
    const auto after = next + 1;
    if (after != runs_.end() && after->first == static_cast<std::int64_t>(day) + 1) {
      next->count += after->count;
      runs_.erase(after);
    }
  } else if (next != runs_.end() && next->first == static_cast<std::int64_t>(day) + 1) {
    next->first = day;
    ++next->count;
  } else {
    runs_.insert(next, Run{day, 1});
  }
  // Erases from the front, so the earliest dates go, whatever order they were added in.
  if (runs_.size() > kMostRuns) {
    runs_.erase(runs_.begin(), runs_.end() - kMostRuns);
  }
}

std::string ClaimedDays::Text() const {
  std::string text;
  for (const Run& run : runs_) {
    if (!text.empty()) {
      text += ' ';
    }
    text += std::to_string(run.first) + '+' + std::to_string(run.count);
  }
  return text;
}

}  // namespace skyhop
