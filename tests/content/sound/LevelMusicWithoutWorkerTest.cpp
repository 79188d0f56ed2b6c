// A level's music where no worker thread makes it (the browser): the bank makes its sounds a
// piece at a time on the frames, and the level's start of play must not make the rest at once.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/sound/SynthesisedSoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Keyboard.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"
#include "run/PauseController.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// A level started straight away (no home asked for its track ahead), over the bank the browser
// has. Each frame makes one piece of sound, as the slowest phone's slice would: far too few for
// the track to be made by the time play starts.
class LevelMusicWithoutWorkerTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Load("Ingame");
    // A headless game hears nothing and has no bank that synthesises: give it the browser's.
    Sound().clips = bank;
    bank->Begin();
    // The effects come first and are made long before any level plays; no track is asked
    // for before the level's first frame.
    while (bank->Pump(std::chrono::steady_clock::duration::zero())) {
    }
  }

  SoundManager& Sound() { return ServicesManager::Instance(engine)->GetSoundManager(); }
  AudioSource& Music() { return *Sound().musicSource; }
  bool Playing() {
    const IngameManager* run = IngameManager::Instance(engine);
    return run != nullptr && run->GetIngameState() == IngameState::Ingame_Playing;
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      (void)bank->Pump(std::chrono::steady_clock::duration::zero());
      game.RunFrames(1);
    }
  }
  void RunUntilPlaying() {
    for (int frame = 0; frame < 600 && !Playing(); ++frame) {
      RunFrames(1);
    }
    ASSERT_TRUE(Playing());
  }
  // The rest of the track, made between two frames.
  void FinishTheTrack() {
    while (bank->Pump(std::chrono::steady_clock::duration::zero())) {
    }
  }
  void Press(Keyboard::Key key) {
    engine.Keys().QueuePress(key);
    RunFrames(1);
  }
  // A finger's tap on the button's centre: a press and a release over two frames.
  void Tap(const Button& button) {
    const glm::vec2 centre = button.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
    ASSERT_EQ(engine.Ui().ButtonAt(centre), &button) << button.Owner().Name();
    engine.Input().QueuePress(centre);
    RunFrames(1);
    engine.Input().QueueRelease(centre);
    RunFrames(1);
  }
  PauseController& Pause() { return *engine.FindComponent<PauseController>(); }
  std::string Track() {
    return IngameManager::Instance(engine)->CurrentLevelConfigs()->BackgroundMusicClip();
  }

  GameHarness game{1, {}, nullptr, false};
  Engine& engine = game.GetEngine();
  std::shared_ptr<const SynthesisedSoundBank> bank =
      std::make_shared<const SynthesisedSoundBank>(GameHarness::Data(), false);
};

TEST_F(LevelMusicWithoutWorkerTest, PlayStartsSilentAndTheMusicFadesInOnTheFrameItIsMade) {
  RunUntilPlaying();
  RunFrames(10);
  EXPECT_TRUE(Sound().IsMusicPending());
  EXPECT_FALSE(Music().IsPlaying()) << "the track is not made yet";
  EXPECT_EQ(IngameManager::Instance(engine)->BackgroundMusic(), nullptr);
  EXPECT_EQ(bank->PiecesMadeByReads(), 0) << "a frame made more sound than its slice";

  FinishTheTrack();
  game.RunFrames(1);
  const auto clip = bank->TryMusic(Track());
  ASSERT_TRUE(clip.has_value());
  ASSERT_NE(*clip, nullptr);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), *clip);
  EXPECT_EQ(IngameManager::Instance(engine)->BackgroundMusic(), *clip);
  EXPECT_FALSE(Sound().IsMusicPending());
  EXPECT_LT(Music().Volume(), 0.05F) << "with its usual fade-in";
  game.RunSeconds(0.6);
  EXPECT_NEAR(Music().Volume(), SoundManager::kMusicVolume, 1e-5F);
  EXPECT_EQ(bank->PiecesMadeByReads(), 0);
}

TEST_F(LevelMusicWithoutWorkerTest, AReviveOfferBeforeTheTrackIsMadeHoldsItUntilTheRevive) {
  RunUntilPlaying();
  // No swipe: the player falls off the start platform and is offered a revive.
  IngameManager& run = *IngameManager::Instance(engine);
  for (int frame = 0; frame < 600 && run.GetIngameState() != IngameState::Ingame_Revive; ++frame) {
    RunFrames(1);
  }
  ASSERT_EQ(run.GetIngameState(), IngameState::Ingame_Revive);
  FinishTheTrack();
  RunFrames(30);
  EXPECT_FALSE(Music().IsPlaying()) << "no music over the revive offer";
  run.SetContinueGame();
  RunFrames(10);
  EXPECT_TRUE(Music().IsPlaying()) << "it starts with the revived run";
  EXPECT_EQ(bank->PiecesMadeByReads(), 0);
}

TEST_F(LevelMusicWithoutWorkerTest, MusicSwitchedOnInThePauseStartsOnceMadeAndTheRunGoesOn) {
  engine.Store().SetInt(StoreKeys::PPK_MUSIC, 0);
  RunUntilPlaying();
  EXPECT_FALSE(Sound().IsMusicPending()) << "the run started with music off";
  Press(Keyboard::Key::Pause);
  Tap(*Pause().musicButton);
  EXPECT_TRUE(Sound().IsMusicPending());
  FinishTheTrack();
  RunFrames(10);
  EXPECT_FALSE(Music().IsPlaying()) << "held while paused";
  Press(Keyboard::Key::Pause);
  for (int frame = 0; frame < 600 && Pause().CurrentPhase() != PauseController::Phase::Running;
       ++frame) {
    RunFrames(1);
  }
  RunFrames(1);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FALSE(Music().Mute());
  EXPECT_EQ(bank->PiecesMadeByReads(), 0);
}

// How a run is left before its track is made: through the pause menu, or by a scene load the
// run did not ask for.
struct MusicLeaveCase {
  const char* name;
  bool throughThePauseMenu;
};

class LevelMusicLeftEarlyWithoutWorkerTest : public LevelMusicWithoutWorkerTest,
                                             public testing::WithParamInterface<MusicLeaveCase> {};

TEST_P(LevelMusicLeftEarlyWithoutWorkerTest, StartsNoMusicInTheNextScene) {
  RunUntilPlaying();
  RunFrames(10);
  ASSERT_TRUE(Sound().IsMusicPending());
  if (GetParam().throughThePauseMenu) {
    Press(Keyboard::Key::Pause);
    Tap(*Pause().homeButton);
  } else {
    ASSERT_EQ(engine.Scenes().LoadScene("Home"), SceneLoadStatus::Scheduled);
    RunFrames(1);
  }
  EXPECT_FALSE(Sound().IsMusicPending());
  FinishTheTrack();
  RunFrames(300);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Home");
  EXPECT_FALSE(Music().IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelMusicLeftEarlyWithoutWorkerTest,
                         testing::Values(MusicLeaveCase{"ThroughThePauseMenu", true},
                                         MusicLeaveCase{"ByASceneLoad", false}),
                         [](const testing::TestParamInfo<MusicLeaveCase>& testCase) {
                           return testCase.param.name;
                         });

}  // namespace
}  // namespace skyhop
