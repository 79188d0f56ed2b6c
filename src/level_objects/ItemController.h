#pragma once

#include "common/SharedEnums.h"
#include "engine/core/Component.h"

namespace skyhop {

// A collectible lying on a platform slot: a coin, a magnet or a shield.
class ItemController final : public Cloneable<ItemController> {
 public:
  ItemType itemType = ItemType::COIN;

  [[nodiscard]] ItemType GetItemType() const { return itemType; }
};

}  // namespace skyhop
