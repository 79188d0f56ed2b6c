#include "content/SharedServices.h"

#include <memory>

#include "content/CharacterTemplates.h"
#include "content/GameData.h"
#include "content/SynthesisedSoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// Shipped content: a new player starts with an empty bank.
constexpr int kInitialCoins = 0;
}  // namespace

const CharacterContainer& AddSharedServices(Engine& engine, const GameData& data) {
  const ServicesManager* live = ServicesManager::Instance(engine);
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  if (live != nullptr) {
    engine.CreateObject("Views").AddComponent<ViewManager>();
    return live->GetCharacterContainer();
  }
  auto& sound = services.AddComponent<SoundManager>();
  GameObject& effects = engine.CreateObject("SoundSource", &services);
  GameObject& music = engine.CreateObject("MusicSource", &services);
  sound.soundSource = effects.AddComponent<AudioSource>();
  sound.musicSource = music.AddComponent<AudioSource>();
  sound.musicSource->SetVolume(0.0F);
  sound.clips = std::make_shared<SynthesisedSoundBank>(data);
  auto& coins = services.AddComponent<CoinManager>();
  coins.initialCoins = kInitialCoins;
  coins.soundManager = sound;
  manager.soundManager = sound;
  manager.coinManager = coins;

  auto& roster = services.AddComponent<CharacterContainer>();
  // Templates are never active themselves: the carousel shows clones of them.
  GameObject& holder = engine.CreateObject("Roster", &services);
  holder.SetActive(false);
  roster.characterInforControllers =
      character_templates::MakeCharacters(engine, holder, data.characters);
  manager.characterContainer = roster;
  engine.CreateObject("Views").AddComponent<ViewManager>();
  return roster;
}

}  // namespace skyhop
