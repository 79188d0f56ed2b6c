#pragma once

#include "common/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/CharacterContainer.h"
#include "services/CoinManager.h"
#include "services/SoundManager.h"

namespace skyhop {

// The long-lived services object: sound, the coin bank and the character roster, kept across
// every scene load. The first one created wins; a duplicate in a later scene removes itself at
// once, before any of its components reaches its first frame.
class ServicesManager final : public Cloneable<ServicesManager> {
 public:
  // Authored: components on this object or below it.
  Ref<SoundManager> soundManager;
  Ref<CoinManager> coinManager;
  Ref<CharacterContainer> characterContainer;

  // The live services object of `engine`; set once, by the first. Each engine has its own.
  [[nodiscard]] static ServicesManager* Instance(Engine& engine) {
    return FirstInstance<ServicesManager>::Get(engine);
  }
  [[nodiscard]] SoundManager& GetSoundManager() const { return *soundManager; }
  [[nodiscard]] CoinManager& GetCoinManager() const { return *coinManager; }
  [[nodiscard]] CharacterContainer& GetCharacterContainer() const { return *characterContainer; }

 protected:
  void OnCreate() override { FirstInstance<ServicesManager>::Claim(*this); }
};

}  // namespace skyhop
