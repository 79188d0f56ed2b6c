#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/CharacterInforController.h"

namespace skyhop {

// The roster: every playable character's template in display order, and the selected one.
class CharacterContainer final : public Cloneable<CharacterContainer> {
 public:
  // A character's place in this list is its sequence number.
  std::vector<Ref<CharacterInforController>> characterInforControllers;

  [[nodiscard]] const std::vector<Ref<CharacterInforController>>& CharacterInforControllers()
      const {
    return characterInforControllers;
  }
  // The stored selection (0 when absent), kept inside the roster: an altered save or a shorter
  // roster must not send a reader past its end. The carousel opens on it.
  [[nodiscard]] int SelectedCharacterIndex() const;
  // The character that plays: the stored selection (0 when absent) when it is inside the roster
  // and the player's own (free or bought); otherwise the first such character, or 0 if none is.
  [[nodiscard]] int PlayedCharacterIndex() const;
  // The template of the character that plays; null for an empty roster or one that left the
  // scene.
  [[nodiscard]] const CharacterInforController* SelectedCharacter() const;
  // Stores the selection and saves at once.
  void SetSelectedCharacterIndex(int index);

 private:
  [[nodiscard]] bool IsPlayable(int index) const;
};

}  // namespace skyhop
