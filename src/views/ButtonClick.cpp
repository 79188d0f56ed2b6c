#include "views/ButtonClick.h"

#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "services/SoundManager.h"

namespace skyhop {

void PlayButtonClick(Engine& engine) {
  if (ServicesManager* services = ServicesManager::Instance(engine)) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Button());
  }
}

}  // namespace skyhop
