#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace skyhop {

namespace {

// The value below which `fraction` of the sorted times lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) {
    return 0.0;
  }
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Three decimals: microseconds are the finest a frame time means anything at.
double RoundedToMicroseconds(double milliseconds) {
  return std::round(milliseconds * 1000.0) / 1000.0;
}

}  // namespace

void FrameStats::Add(std::int64_t frame, double milliseconds, const FrameWorkLog& workLog) {
  frames_.push_back({frame, milliseconds, workLog});
}

std::string FrameStats::ToJson() const {
  std::vector<double> times;
  times.reserve(frames_.size());
  for (const Frame& frame : frames_) {
    times.push_back(frame.milliseconds);
  }
  std::sort(times.begin(), times.end());
  std::vector<const Frame*> slowest;
  slowest.reserve(frames_.size());
  for (const Frame& frame : frames_) {
    slowest.push_back(&frame);
  }
  const std::size_t kept = std::min(kSlowestKept, slowest.size());
  std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(kept),
                    slowest.end(), [](const Frame* a, const Frame* b) {
                      return a->milliseconds > b->milliseconds ||
                             (a->milliseconds == b->milliseconds && a->frame < b->frame);
                    });
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < kept; ++i) {
    nlohmann::ordered_json work = nlohmann::ordered_json::array();
    for (std::size_t w = 0; w < static_cast<std::size_t>(HeavyWork::Count); ++w) {
      const auto kind = static_cast<HeavyWork>(w);
      if (slowest[i]->workLog.Has(kind)) {
        work.push_back(FrameWorkLog::Name(kind));
      }
    }
    list.push_back({{"frame", slowest[i]->frame},
                    {"ms", RoundedToMicroseconds(slowest[i]->milliseconds)},
                    {"work", std::move(work)}});
  }
  // In the order a reader wants them: the count, the typical frame, the bad ones.
  nlohmann::ordered_json summary = nlohmann::ordered_json::object();
  summary["frames"] = frames_.size();
  summary["median_ms"] = RoundedToMicroseconds(Percentile(times, 0.5));
  summary["p99_ms"] = RoundedToMicroseconds(Percentile(times, 0.99));
  summary["max_ms"] = RoundedToMicroseconds(times.empty() ? 0.0 : times.back());
  summary["slowest"] = std::move(list);
  return summary.dump();
}

}  // namespace skyhop
