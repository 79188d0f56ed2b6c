#include "content/SharedServices.h"

#include <memory>
#include <vector>

#include "content/CharacterTemplates.h"
#include "content/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
std::shared_ptr<const AudioClip> Silence(const char* name, float seconds) {
  constexpr int kRate = 22050;
  return AudioClip::FromFloat(name, 1, kRate,
                              std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0F));
}
}  // namespace

const CharacterContainer& AddSharedServices(Engine& engine, const GameData& data) {
  // A later scene's copy removes itself as soon as it is created, so only the first one needs
  // its roster built.
  const ServicesManager* live = ServicesManager::Instance(engine);
  const bool first = live == nullptr;
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  auto& sound = services.AddComponent<SoundManager>();
  sound.soundSource = services.AddComponent<AudioSource>();
  // Silent stand-ins with the lengths of the real clicks, until the synthesised sounds arrive.
  sound.button = Silence("button", 0.06F);
  sound.tick = Silence("tick", 0.06F);
  sound.unlock = Silence("unlock", 0.8F);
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
  return first ? roster : live->GetCharacterContainer();
}

}  // namespace skyhop
