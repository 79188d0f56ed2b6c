#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

TEST(ServicesManagerTest, ASceneLoadKeepsTheFirstServicesAndTheirStateAndDropsTheDuplicate) {
  GameHarness game;
  Engine& engine = game.GetEngine();
  game.Load("Home");
  game.RunFrames(2);
  ServicesManager* first = ServicesManager::Instance(engine);
  ASSERT_NE(first, nullptr);
  first->GetCoinManager().SetCollectedCoins(7);
  first->GetSoundManager().ToggleSound();
  const auto bank = first->GetSoundManager().clips;

  game.Load("Character");
  game.RunFrames(2);
  EXPECT_EQ(ServicesManager::Instance(engine), first);
  EXPECT_EQ(engine.Objects().FindComponents<ServicesManager>().size(), 1U);
  EXPECT_EQ(engine.Objects().FindComponents<SoundManager>().size(), 1U);
  EXPECT_EQ(first->GetCoinManager().CollectedCoins(), 7);
  EXPECT_TRUE(first->GetSoundManager().IsSoundOff());
  EXPECT_TRUE(first->GetSoundManager().soundSource->Mute());
  EXPECT_EQ(first->GetSoundManager().clips, bank);  // the first's sounds, not made again
}

TEST(ServicesManagerTest, ARunFadesItsBandsMusicInWhenPlayStartsAndStoresTheSettings) {
  GameHarness game;
  Engine& engine = game.GetEngine();
  game.Load("Ingame");
  game.RunFrames(1);
  SoundManager& sound = ServicesManager::Instance(engine)->GetSoundManager();
  const IngameManager& run = *IngameManager::Instance(engine);
  EXPECT_FALSE(sound.musicSource->IsPlaying());

  while (run.GetIngameState() != IngameState::Ingame_Playing && engine.Clock().Time() < 10.0) {
    game.RunFrames(1);
  }
  ASSERT_NE(run.BackgroundMusic(), nullptr);
  EXPECT_EQ(run.BackgroundMusic()->Name(), run.CurrentLevelConfigs()->BackgroundMusicClip());
  EXPECT_TRUE(sound.musicSource->IsPlaying());
  EXPECT_EQ(sound.musicSource->Clip(), run.BackgroundMusic());
  EXPECT_LT(sound.musicSource->Volume(), 0.05F);
  game.RunSeconds(0.6);
  EXPECT_NEAR(sound.musicSource->Volume(), SoundManager::kMusicVolume, 1e-5F);
  EXPECT_EQ(engine.Store().GetInt("TALVERO_SOUND", -1), 1);
  EXPECT_EQ(engine.Store().GetInt("TALVERO_MUSIC", -1), 1);
}

}  // namespace
}  // namespace skyhop
