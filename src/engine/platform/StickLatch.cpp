#include "engine/platform/StickLatch.h"

#include <cmath>

namespace skyhop {

int StickLatch::Feed(float value) {
  const int way = value > 0.0F ? 1 : -1;
  if (std::abs(value) < kRelease) {
    held_ = 0;
    return 0;
  }
  if (std::abs(value) < kPush || held_ == way) {
    return 0;
  }
  held_ = way;  // a flick straight across to the other side counts as a new push
  return way;
}

}  // namespace skyhop
