#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameWorkLog.h"

namespace skyhop {

// The wall time of every frame and what ran in it, summed up as one JSON object.
class FrameStats {
 public:
  static constexpr std::size_t kSlowestKept = 10;

  void Add(std::int64_t frame, double milliseconds, const FrameWorkLog& workLog);
  [[nodiscard]] std::size_t FrameCount() const { return frames_.size(); }

  // {"frames":N,"median_ms":…,"p99_ms":…,"max_ms":…,"slowest":[{"frame":…,"ms":…,"work":[…]}]}
  [[nodiscard]] std::string ToJson() const;

 private:
  struct Frame {
    std::int64_t frame;
    double milliseconds;
    FrameWorkLog workLog;
  };
  std::vector<Frame> frames_;
};

}  // namespace skyhop
