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

int CharacterContainer::PlayedCharacterIndex() const {
  const KeyValueStore& store = GetEngine().Store();
  // Before any selection the first character plays, whatever it costs.
  if (!store.HasKey(StoreKeys::PPK_SELECTED_CHARACTER)) {
    return 0;
  }
  // A choice the player could not have made (an altered save, a shorter roster) plays the first
  // character the player owns; the save keeps it until the player selects again.
  const int stored = store.GetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0);
  const auto count = static_cast<int>(characterInforControllers.size());
  if (stored >= 0 && stored < count && IsPlayable(stored)) {
    return stored;
  }
  for (int index = 0; index < count; ++index) {
    if (IsPlayable(index)) {
      return index;
    }
  }
  return 0;
}

bool CharacterContainer::IsPlayable(int index) const {
  const CharacterInforController* character =
      characterInforControllers.at(static_cast<std::size_t>(index)).Get();
  // A free character is the player's whether or not the carousel has noted it yet.
  return character != nullptr && (character->CharacterPrice() == 0 || character->IsUnlocked());
}

const CharacterInforController* CharacterContainer::SelectedCharacter() const {
  if (characterInforControllers.empty()) {
    return nullptr;
  }
  return characterInforControllers.at(static_cast<std::size_t>(PlayedCharacterIndex())).Get();
}

void CharacterContainer::SetSelectedCharacterIndex(int index) {
  KeyValueStore& store = GetEngine().Store();
  store.SetInt(StoreKeys::PPK_SELECTED_CHARACTER, index);
  store.Save();
}

}  // namespace skyhop
