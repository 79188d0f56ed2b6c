#include "engine/runtime/PassStats.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/gfx/PassClock.h"

namespace skyhop {

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0.0;
  }
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Hundredths of a millisecond: finer than a frame of a software renderer varies by.
double RoundedToHundredths(double milliseconds) {
  return std::round(milliseconds * 100.0) / 100.0;
}

}  // namespace

void PassStats::Add(double frameMilliseconds, const PassClock& clock) {
  const std::string name = screen_();
  auto [found, added] = screens_.try_emplace(name);
  if (added) {
    order_.push_back(name);
  }
  Screen& screen = found->second;
  const std::size_t before = screen.frames.size();
  screen.frames.push_back(frameMilliseconds);
  for (const auto& [pass, milliseconds] : clock.Laps()) {
    auto [times, first] = screen.passes.try_emplace(pass, before, 0.0);
    if (first) {
      screen.order.push_back(pass);
    }
    times->second.push_back(milliseconds);
  }
  for (auto& [pass, times] : screen.passes) {
    times.resize(screen.frames.size(), 0.0);
  }
}

std::string PassStats::ToJson() const {
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const std::string& name : order_) {
    const Screen& screen = screens_.at(name);
    nlohmann::ordered_json passes = nlohmann::ordered_json::object();
    for (const std::string& pass : screen.order) {
      passes[pass] = RoundedToHundredths(Median(screen.passes.at(pass)));
    }
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["frames"] = screen.frames.size();
    entry["frame_ms"] = RoundedToHundredths(Median(screen.frames));
    entry["passes"] = std::move(passes);
    all[name] = std::move(entry);
  }
  return all.dump();
}

}  // namespace skyhop
