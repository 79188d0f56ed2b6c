#pragma once

#include "common/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/CoinManager.h"
#include "services/SoundManager.h"

namespace skyhop {

// The long-lived services object: the sound and coin services, kept across every scene load.
// The first one created wins; a duplicate in a later scene removes itself at once.
class ServicesManager final : public Cloneable<ServicesManager> {
 public:
  Ref<SoundManager> soundManager;
  Ref<CoinManager> coinManager;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static ServicesManager* Instance(Engine& engine) {
    return FirstInstance<ServicesManager>::Get(engine);
  }
  [[nodiscard]] SoundManager& GetSoundManager() const { return *soundManager; }
  [[nodiscard]] CoinManager& GetCoinManager() const { return *coinManager; }

 protected:
  void OnCreate() override { FirstInstance<ServicesManager>::Claim(*this); }
};

}  // namespace skyhop
