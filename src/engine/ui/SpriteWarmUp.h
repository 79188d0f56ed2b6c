#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace skyhop {

class Sprite;

// Paints ahead of time, a band of rows each frame, the pictures that later screens show, so
// that neither the start-up nor the frame that first shows one pays for a whole picture. The
// frame it arrives in is left alone: that is often the first one drawn. A picture wanted before
// its turn paints itself whole when it is read.
class SpriteWarmUp final : public Cloneable<SpriteWarmUp> {
 public:
  // In order: the ones needed soonest first.
  std::vector<std::shared_ptr<const Sprite>> sprites;
  // Rows painted per frame, at most.
  int rowsPerFrame = 16;

  // True once every picture of the list is whole.
  [[nodiscard]] bool IsDone() const;

 protected:
  void Update() override;

 private:
  bool arrived_ = false;  // its first frame went by
  std::size_t next_ = 0;  // the picture being painted
};

}  // namespace skyhop
