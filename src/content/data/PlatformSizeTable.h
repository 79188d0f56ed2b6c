#pragma once

#include <array>
#include <cstddef>

#include "common/SharedEnums.h"
#include "level_objects/PlatformController.h"

namespace skyhop {

// How long each platform size is and how many item slots it has on each side of its centre
// (one world unit apart), as the platform data sets them.
class PlatformSizeTable {
 public:
  // The measurements of one size.
  struct Entry {
    float length = 1.0F;  // along the run, world units
    int itemSlotsPerSide = 2;
  };

  // Number of platform sizes.
  static constexpr std::size_t kSizeCount = 5;

  // The item slots per side the game gives a size: SMALL 2 up to HUGE 6.
  static constexpr int StandardItemSlotsPerSide(PlatformSize size) {
    return PlatformController::ItemPosAmount(size);
  }

  PlatformSizeTable() = default;
  // A table with `entries` in size order, SMALL first.
  explicit PlatformSizeTable(const std::array<Entry, kSizeCount>& entries) : entries_(entries) {}

  // Length of a platform of `size` along the run, world units.
  float Length(PlatformSize size) const { return At(size).length; }
  // Item slots on each side of the centre of a platform of `size`.
  int ItemSlotsPerSide(PlatformSize size) const { return At(size).itemSlotsPerSide; }
  // All item slots of a platform of `size`, the centre one included.
  int ItemSlotCount(PlatformSize size) const { return 2 * ItemSlotsPerSide(size) + 1; }

 private:
  const Entry& At(PlatformSize size) const {
    const auto index = static_cast<std::size_t>(size);
    return entries_[index < kSizeCount ? index : 0];
  }

  std::array<Entry, kSizeCount> entries_{};
};

}  // namespace skyhop
