/*
 * Spreads the painting of listed sprites over frames. Each Update after the first spends up to
 * rowsPerFrame rows, moving next_ past null or finished entries.
 */
#include "engine/ui/SpriteWarmUp.h"

#include "engine/ui/Sprite.h"

namespace skyhop {

bool SpriteWarmUp::IsDone() const {
  for (std::size_t i = next_; i < sprites.size(); ++i) {
    if (sprites[i] != nullptr && !sprites[i]->IsPainted()) {
      return false;
    }
  }
  return true;
}

void SpriteWarmUp::Update() {
  if (!arrived_) {
    arrived_ = true;
    return;
  }
  int rows = rowsPerFrame;
  while (rows > 0 && next_ < sprites.size()) {
    const Sprite* sprite = sprites[next_].get();
    if (sprite == nullptr || sprite->IsPainted()) {
      ++next_;
      continue;
    }
    const int before = sprite->PaintedRows();
    sprite->PaintRows(rows);
    // Charges only the rows really painted: if a sprite needed 6 of 16, the other 10 go to the
    // next one in the same frame.
    rows -= sprite->PaintedRows() - before;
  }
}

}  // namespace skyhop
