#pragma once

#include <array>
#include <cstddef>

#include "common/SharedEnums.h"

namespace skyhop {

// The extent of each obstacle kind (width across the lane, height, depth along the run), as
// the obstacle data sets it. The depth is what a player has to clear.
class ObstacleSizeTable {
 public:
  // The extent of one kind, world units.
  struct Entry {
    float width = 1.0F;
    float height = 1.0F;
    float depth = 1.0F;
  };

  // Number of obstacle kinds.
  static constexpr std::size_t kKindCount = 4;

  ObstacleSizeTable() = default;
  // A table with `entries` in kind order, SPIKE_OBSTACLE first.
  explicit ObstacleSizeTable(const std::array<Entry, kKindCount>& entries) : entries_(entries) {}

  // The extent of `kind`.
  const Entry& Size(ObstacleType kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return entries_[index < kKindCount ? index : 0];
  }
  // The depth of `kind` along the run.
  float Depth(ObstacleType kind) const { return Size(kind).depth; }

 private:
  std::array<Entry, kKindCount> entries_{};
};

}  // namespace skyhop
