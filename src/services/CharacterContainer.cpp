#include "services/CharacterContainer.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

int CharacterContainer::SelectedCharacterIndex() const {
  const int stored = GetEngine().Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0);
  const int last = std::max(0, static_cast<int>(characterInforControllers.size()) - 1);
  return std::clamp(stored, 0, last);
}

const CharacterInforController* CharacterContainer::SelectedCharacter() const {
  if (characterInforControllers.empty()) {
    return nullptr;
  }
  return characterInforControllers.at(static_cast<std::size_t>(SelectedCharacterIndex())).Get();
}

void CharacterContainer::SetSelectedCharacterIndex(int index) {
  KeyValueStore& store = GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, index);
  store.Save();
}

}  // namespace skyhop
