#include "content/SharedServices.h"

#include "content/CharacterTemplates.h"
#include "content/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "views/ViewManager.h"

namespace skyhop {

void AddSharedServices(Engine& engine, const GameData& data) {
  // A later scene's copy removes itself as soon as it is created, so only the first one needs
  // its roster built.
  const bool first = ServicesManager::Instance(engine) == nullptr;
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  auto& sound = services.AddComponent<SoundManager>();
  sound.soundSource = services.AddComponent<AudioSource>();
  manager.soundManager = sound;
  manager.coinManager = services.AddComponent<CoinManager>();
  auto& roster = services.AddComponent<CharacterContainer>();
  manager.characterContainer = roster;
  if (first) {
    // Templates are never active themselves: the carousel shows clones of them.
    GameObject& holder = engine.CreateObject("Roster", &services);
    holder.SetActive(false);
    roster.characterInforControllers =
        character_templates::MakeCharacters(engine, holder, data.characters);
  }
  engine.CreateObject("Views").AddComponent<ViewManager>();
}

}  // namespace skyhop
