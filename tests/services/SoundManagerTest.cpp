#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "services/ServicesRig.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing_support::ServicesRig;

constexpr float kSoundTolerance = 1e-5F;

// Runs `frames` frames and gives the music volume after each (the frame a fade starts in is
// the one before, so the caller reads that one itself).
std::vector<float> VolumesOver(ServicesRig& rig, int frames) {
  std::vector<float> volumes;
  for (int i = 0; i < frames; ++i) {
    rig.RunFrame();
    volumes.push_back(rig.Music().Volume());
  }
  return volumes;
}

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() : rig_(0.1) {
    rig_.Build();
    rig_.RunFrame();
  }
  KeyValueStore& Store() { return rig_.GetEngine().Store(); }

  ServicesRig rig_;
};

TEST_F(SoundManagerTest, AFadeInStartsFromZeroAndReachesFullVolumeOnTheFifthFrame) {
  rig_.Music().SetVolume(0.25F);
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  EXPECT_NEAR(rig_.Music().Volume(), 0.06F, kSoundTolerance);
  EXPECT_TRUE(rig_.Music().IsPlaying());
  EXPECT_TRUE(rig_.Music().Loop());
  EXPECT_EQ(rig_.Music().Clip(), rig_.Track());
  EXPECT_THAT(VolumesOver(rig_, 4),
              Pointwise(FloatNear(kSoundTolerance), {0.12F, 0.18F, 0.24F, 0.3F}));
}

TEST_F(SoundManagerTest, PausingFadesOutThenPausesAtTheVolumeItHadAndResumingFadesBackIn) {
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  VolumesOver(rig_, 6);
  rig_.Sound().PauseMusic(0.5F);
  EXPECT_NEAR(rig_.Music().Volume(), 0.24F, kSoundTolerance);
  EXPECT_THAT(VolumesOver(rig_, 4),
              Pointwise(FloatNear(kSoundTolerance), {0.18F, 0.12F, 0.06F, 0.0F}));
  rig_.RunFrame();  // the routine's last wait ends: pause
  EXPECT_TRUE(rig_.Music().IsPaused());
  EXPECT_NEAR(rig_.Music().Volume(), 0.3F, kSoundTolerance);

  rig_.Sound().ResumeMusic(0.5F);
  EXPECT_FALSE(rig_.Music().IsPaused());
  EXPECT_TRUE(rig_.Music().IsPlaying());
  EXPECT_NEAR(rig_.Music().Volume(), 0.06F, kSoundTolerance);
  EXPECT_THAT(VolumesOver(rig_, 4),
              Pointwise(FloatNear(kSoundTolerance), {0.12F, 0.18F, 0.24F, 0.3F}));
}

TEST_F(SoundManagerTest, GameOverAfterAPauseFadesFromFullVolumeAndStops) {
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  VolumesOver(rig_, 6);
  rig_.Sound().PauseMusic(0.5F);
  VolumesOver(rig_, 6);
  rig_.Sound().StopMusic(0.5F);
  EXPECT_NEAR(rig_.Music().Volume(), 0.24F, kSoundTolerance);
  VolumesOver(rig_, 5);
  EXPECT_FALSE(rig_.Music().IsPlaying());
  EXPECT_FALSE(rig_.Music().IsPaused());
  EXPECT_NEAR(rig_.Music().Volume(), 0.0F, kSoundTolerance);
}

TEST_F(SoundManagerTest, WithMusicOffARunPlaysNoneAndSwitchingItOnPlaysFromTheNextStart) {
  rig_.Sound().ToggleMusic();
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  EXPECT_FALSE(rig_.Music().IsPlaying());
  EXPECT_EQ(rig_.Music().Clip(), nullptr);

  rig_.Sound().ToggleMusic();
  EXPECT_FALSE(rig_.Music().IsPlaying());  // nothing starts on its own
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  EXPECT_TRUE(rig_.Music().IsPlaying());
  EXPECT_FALSE(rig_.Music().Mute());
  EXPECT_NEAR(rig_.Music().Volume(), 0.06F, kSoundTolerance);
}

TEST_F(SoundManagerTest, EffectsReachTheSourceWhenSoundIsOffAndAreSilentUntilSwitchedOn) {
  rig_.Sound().ToggleSound();
  rig_.Sound().PlaySound(rig_.Sound().Button());
  EXPECT_EQ(rig_.Effects().OneShotCount(), 1);
  EXPECT_TRUE(rig_.Effects().Mute());
  EXPECT_EQ(rig_.Effects().EffectiveVolume(), 0.0F);

  rig_.Sound().ToggleSound();
  rig_.Sound().PlaySound(rig_.Sound().Button());
  EXPECT_EQ(rig_.Effects().OneShotCount(), 2);
  EXPECT_FALSE(rig_.Effects().Mute());
  EXPECT_EQ(rig_.Effects().Volume(), 1.0F);  // code never changes the effect volume
}

TEST_F(SoundManagerTest, MutingMusicKeepsItPlayingSilentlyAndUnmutingMakesItHeardAtOnce) {
  rig_.Sound().PlayMusic(rig_.Track(), 0.5F);
  VolumesOver(rig_, 6);
  rig_.Sound().ToggleMusic();
  EXPECT_TRUE(rig_.Music().IsPlaying());
  EXPECT_EQ(rig_.Music().EffectiveVolume(), 0.0F);
  rig_.Sound().ToggleMusic();
  EXPECT_NEAR(rig_.Music().EffectiveVolume(), 0.3F, kSoundTolerance);
}

struct ToggleCase {
  const char* name;
  bool music;       // which toggle
  int stored;       // the setting before; -1 for none
  int storedAfter;  // what the toggle writes
  bool mutedAfter;
};

class SoundToggleTest : public testing::TestWithParam<ToggleCase> {};

TEST_P(SoundToggleTest, TheToggleFlipsTheStoredSettingAndTheSourceMuteTogether) {
  const ToggleCase& c = GetParam();
  const char* key = c.music ? StoreKeys::PPK_MUSIC : StoreKeys::PPK_SOUND;
  ServicesRig rig;
  if (c.stored >= 0) {
    rig.GetEngine().Store().SetInt(key, c.stored);
  }
  rig.Build();
  rig.RunFrame();
  AudioSource& source = c.music ? rig.Music() : rig.Effects();
  SoundManager& sound = rig.Sound();
  EXPECT_EQ(source.Mute(), c.stored == 0);
  EXPECT_EQ(c.music ? sound.IsMusicOff() : sound.IsSoundOff(), c.stored == 0);
  EXPECT_TRUE(rig.GetEngine().Store().HasKey(key));

  c.music ? sound.ToggleMusic() : sound.ToggleSound();
  EXPECT_EQ(rig.GetEngine().Store().GetInt(key, -1), c.storedAfter);
  EXPECT_EQ(source.Mute(), c.mutedAfter);
  EXPECT_EQ(c.music ? sound.IsMusicOff() : sound.IsSoundOff(), c.mutedAfter);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundToggleTest,
                         testing::Values(ToggleCase{"SoundAbsentReadsOn", false, -1, 0, true},
                                         ToggleCase{"SoundOff", false, 0, 1, false},
                                         ToggleCase{"SoundSevenCountsAsOn", false, 7, 0, true},
                                         ToggleCase{"MusicAbsentReadsOn", true, -1, 0, true},
                                         ToggleCase{"MusicOff", true, 0, 1, false},
                                         ToggleCase{"MusicSevenCountsAsOn", true, 7, 0, true}),
                         [](const testing::TestParamInfo<ToggleCase>& param) {
                           return param.param.name;
                         });

TEST_F(SoundManagerTest, StartWritesOnForBothSettingsWhenTheyAreAbsent) {
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_SOUND, -1), 1);
  EXPECT_EQ(Store().GetInt(StoreKeys::PPK_MUSIC, -1), 1);
}

}  // namespace
}  // namespace skyhop
