#include "content/SharedServices.h"

#include <memory>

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

void AddSharedServices(Engine& engine, const GameData& data) {
  const bool first = ServicesManager::Instance(engine) == nullptr;
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  if (first) {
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
  }
  engine.CreateObject("Views").AddComponent<ViewManager>();
}

}  // namespace skyhop
