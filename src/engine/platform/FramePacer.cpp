#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace skyhop {

namespace {
// With vsync a frame may end a little before the target; waiting for that would miss a refresh.
constexpr double kVsyncSlack = 0.002;
}  // namespace

FramePacer::FramePacer(Clock clock, Sleeper sleeper)
    : clock_(std::move(clock)), sleeper_(std::move(sleeper)) {
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  }
  if (!sleeper_) {
    sleeper_ = [](double seconds) {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
  }
}

double FramePacer::FrameSeconds(int targetFrameRate) {
  return 1.0 / static_cast<double>(targetFrameRate > 0 ? targetFrameRate : kDefaultRate);
}

double FramePacer::NextDelta(int targetFrameRate) {
  const double now = clock_();
  const double delta = hasFrame_ ? now - frameStart_ : FrameSeconds(targetFrameRate);
  frameStart_ = now;
  hasFrame_ = true;
  return std::clamp(delta, 0.0, kMaxDelta);
}

void FramePacer::EndFrame(int targetFrameRate, bool vsync) {
  if (!hasFrame_ || (vsync && targetFrameRate <= 0)) {
    return;
  }
  const double budget = FrameSeconds(targetFrameRate) - (vsync ? kVsyncSlack : 0.0);
  const double left = frameStart_ + budget - clock_();
  if (left > 0.0) {
    sleeper_(left);
  }
}

}  // namespace skyhop
