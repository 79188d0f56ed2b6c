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
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"
#include "run/PauseController.h"
#include "services/ServicesManager.h"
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

// How a run is left before its track is made: through the pause menu, or by a scene load the
// run did not ask for.
struct LeaveCase {
  const char* name;
  bool throughThePauseMenu;
};

class LevelMusicLeftEarlyTest : public LevelMusicWithoutWorkerTest,
                                public testing::WithParamInterface<LeaveCase> {};

TEST_P(LevelMusicLeftEarlyTest, StartsNoMusicInTheNextScene) {
  RunUntilPlaying();
  RunFrames(10);
  ASSERT_TRUE(Sound().IsMusicPending());
  if (GetParam().throughThePauseMenu) {
    engine.Keys().QueuePress(Keyboard::Key::Pause);
    RunFrames(1);
    const Button& home = *engine.FindComponent<PauseController>()->homeButton;
    const glm::vec2 centre = home.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
    ASSERT_EQ(engine.Ui().ButtonAt(centre), &home);
    engine.Input().QueuePress(centre);
    RunFrames(1);
    engine.Input().QueueRelease(centre);
    RunFrames(1);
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

INSTANTIATE_TEST_SUITE_P(Ways, LevelMusicLeftEarlyTest,
                         testing::Values(LeaveCase{"ThroughThePauseMenu", true},
                                         LeaveCase{"ByASceneLoad", false}),
                         [](const testing::TestParamInfo<LeaveCase>& testCase) {
                           return testCase.param.name;
                         });

}  // namespace
}  // namespace skyhop
