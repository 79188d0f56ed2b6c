#include "content/scenes/SharedServices.h"

#include <memory>
#include <utility>

#include "content/art/CharacterTemplates.h"
#include "content/art/GeneratedImages.h"
#include "content/data/GameData.h"
#include "content/layouts/ViewLayouts.h"
#include "content/sound/SynthesisStart.h"
#include "content/sound/SynthesisedSoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteWarmUp.h"
#include "services/ServicesManager.h"
#include "services/StoredLevel.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
// The screens draw over everything else of a scene.
constexpr int kViewsSortOrder = 10;
}  // namespace

const CharacterContainer& AddSharedServices(Engine& engine, const GameData& data) {
  const ServicesManager* live = ServicesManager::Instance(engine);
  GameObject& services = engine.CreateObject("Services");
  auto& manager = services.AddComponent<ServicesManager>();
  if (live != nullptr) {
    AddViewManager(engine, data);
    return live->GetCharacterContainer();
  }
  auto& sound = services.AddComponent<SoundManager>();
  GameObject& effects = engine.CreateObject("SoundSource", &services);
  GameObject& music = engine.CreateObject("MusicSource", &services);
  sound.soundSource = effects.AddComponent<AudioSource>();
  sound.musicSource = music.AddComponent<AudioSource>();
  sound.musicSource->SetVolume(0.0F);
  auto bank = std::make_shared<const SynthesisedSoundBank>(data, engine.Config().workerThreads);
  services.AddComponent<SynthesisStart>().bank = bank;
  sound.clips = bank;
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
  AddViewManager(engine, data);
  return roster;
}

void AddViewManager(Engine& engine, const GameData& data) {
  // The manager makes its screens when it is created: its templates must be in place by then.
  auto batch = engine.Objects().DeferActivation();
  if (ViewManager::Instance(engine) != nullptr) {
    engine.CreateObject("Views").AddComponent<ViewManager>();
    return;
  }
  GameObject& views = engine.CreateObject("Views");
  views.AddComponent<Canvas>().SetSortOrder(kViewsSortOrder);
  // The screens' pictures are painted over the frames after the first, not before it.
  views.AddComponent<SpriteWarmUp>().sprites = {generated_images::CoinSprite(),
                                                generated_images::SunburstSprite()};
  GameObject& templates = engine.CreateObject("Templates", &views);
  templates.SetActive(false);
  auto& manager = views.AddComponent<ViewManager>();
  manager.homeViewControllerTemplate =
      view_layouts::BuildHomeView(engine, templates, data.dailyRewards, data.characters.size());
  manager.loadingViewControllerTemplate = view_layouts::BuildLoadingView(engine, templates);
  manager.ingameViewControllerTemplate = view_layouts::BuildIngameView(engine, templates);
  manager.reviveViewControllerTemplate = view_layouts::BuildReviveView(engine, templates);
  manager.endGameViewControllerTemplate = view_layouts::BuildEndGameView(engine, templates);
  manager.characterViewControllerTemplate = view_layouts::BuildCharacterView(engine, templates);
}

void PrepareDirectStart(Engine& engine, const GameData& data) {
  (void)AddSharedServices(engine, data);
  StoredLevel::Settle(engine.Store());
}

}  // namespace skyhop
