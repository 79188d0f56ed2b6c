#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "content/art/EffectSlots.h"
#include "content/data/GameData.h"
#include "content/sound/SynthesisedSoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/ServicesManager.h"
#include "services/SoundBank.h"
#include "services/SoundManager.h"
#include "services/StoreKeys.h"
#include "support/ClipAnalysis.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::ChannelMeasures;
using testing_support::GameHarness;
using testing_support::Measure;

// The sound designer's limits for every clip the game ships.
constexpr double kHighestPeakDb = -1.0;
constexpr double kLargestOffset = 0.001;  // -60 dB of full scale
constexpr double kSilentEdge = 2.0 / 32768.0;

const SoundRecipe& Recipe(const std::string& name) {
  for (const SoundRecipe& sound : GameHarness::Data().sounds) {
    if (sound.name == name) {
      return sound;
    }
  }
  ADD_FAILURE() << "no recipe " << name;
  static const SoundRecipe kNone;
  return kNone;
}

class EffectCheckTest : public testing::TestWithParam<EffectSlot> {};

TEST_P(EffectCheckTest, IsShortPeaksBelowOneDbHasNoOffsetAndStartsAndEndsInSilence) {
  const auto clip = SynthesiseSound(Recipe(std::string(GetParam().first)));
  ASSERT_EQ(clip->Channels(), 1);
  EXPECT_GE(clip->Duration(), 0.05);
  EXPECT_LE(clip->Duration(), 1.5);
  const ChannelMeasures m = Measure(*clip).front();
  EXPECT_LE(m.peakDb, kHighestPeakDb);
  EXPECT_GT(m.peakDb, -12.0) << "too quiet to sit over the music";
  EXPECT_LE(std::abs(m.mean), kLargestOffset);
  EXPECT_LE(std::abs(m.firstSample), kSilentEdge) << "a click at the start";
  EXPECT_LE(std::abs(m.lastSample), kSilentEdge) << "a click at the end";
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectCheckTest, testing::ValuesIn(kEffectSlots),
                         [](const testing::TestParamInfo<EffectSlot>& slot) {
                           return std::string(slot.param.first);
                         });

TEST(EffectCheckTest, NoTwoEffectsLastAndSoundAlike) {
  // Length and brightness together tell the effects apart for a listener; none may share both.
  struct Heard {
    std::string name;
    double duration;
    double crossings;
  };
  std::vector<Heard> heard;
  for (const SoundRecipe& sound : GameHarness::Data().sounds) {
    const auto clip = SynthesiseSound(sound);
    const double crossings = Measure(*clip).front().crossingsPerSecond;
    for (const Heard& other : heard) {
      const bool sameLength = std::abs(other.duration - clip->Duration()) < 0.02;
      const bool sameBrightness = std::abs(other.crossings - crossings) < 0.1 * crossings;
      EXPECT_FALSE(sameLength && sameBrightness) << sound.name << " and " << other.name;
    }
    heard.push_back({sound.name, clip->Duration(), crossings});
  }
}

class TrackCheckTest : public testing::TestWithParam<std::string> {};

TEST_P(TrackCheckTest, LoopsWithoutASeamPeaksBelowOneDbAndHasNoOffset) {
  const auto& tracks = GameHarness::Data().music;
  const auto track = std::find_if(tracks.begin(), tracks.end(), [](const MusicRecipe& candidate) {
    return candidate.name == GetParam();
  });
  ASSERT_NE(track, tracks.end());
  const auto arranged = SynthesiseMusic(*track);
  ASSERT_EQ(arranged->Channels(), 2);
  const double bars = track->totalSteps / 16.0;
  EXPECT_GE(bars, 8.0);
  // One track is held at a time; a loop of 45 s of sections stays under 8 MB.
  EXPECT_LE(arranged->Int16Samples().size() * sizeof(std::int16_t), 8U << 20U)
      << "the sections held in memory";
  const double heardBars = bars / static_cast<double>(track->SectionLetters().size()) *
                           static_cast<double>(track->form.size());
  EXPECT_NEAR(arranged->Duration(), heardBars * 4.0 * 60.0 / track->bpm, 1e-3);
  EXPECT_GE(arranged->Duration(), 40.0) << "a level of 40 to 60 s hears the loop once or so";
  const auto clip = AudioClip::LaidOut(arranged);
  const auto samples = clip->Int16Samples();
  const std::size_t section = SectionFrameCount(*track);
  for (const ChannelMeasures& m : Measure(*clip)) {
    EXPECT_LE(m.peakDb, kHighestPeakDb);
    EXPECT_LE(std::abs(m.mean), kLargestOffset);
    // The step from the last sample into the first is one the music takes anyway.
    EXPECT_LE(m.loopStep, m.largestStep);
    EXPECT_LE(m.loopStep, 0.05);
  }
  // So is the step from one section into the next.
  const std::vector<ChannelMeasures> channels = Measure(*clip);
  for (std::size_t at = section; at < clip->FrameCount(); at += section) {
    for (std::size_t c = 0; c < 2; ++c) {
      const double step = std::abs(samples[2 * at + c] - samples[2 * (at - 1) + c]) / 32768.0;
      EXPECT_LE(step, 0.05) << "into the section at "
                            << static_cast<double>(at) / clip->SampleRate() << " s";
      EXPECT_LE(step, channels[c].largestStep);
    }
  }
}

// What one bar of a track plays: every note of every part that starts in it, placed in the bar.
using BarNotes = std::vector<std::tuple<std::size_t, int, float, float, float>>;

BarNotes NotesOfBar(const MusicRecipe& track, int bar) {
  BarNotes notes;
  for (std::size_t p = 0; p < track.parts.size(); ++p) {
    for (const NoteEvent& note : track.parts[p].notes) {
      if (note.step / 16 == bar) {
        notes.emplace_back(p, note.step % 16, note.lengthSteps, note.pitch, note.velocity);
      }
    }
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

TEST_P(TrackCheckTest, NoBarIsHeardMoreThanTwiceInAMinute) {
  const auto& tracks = GameHarness::Data().music;
  const auto track = std::find_if(tracks.begin(), tracks.end(), [](const MusicRecipe& candidate) {
    return candidate.name == GetParam();
  });
  ASSERT_NE(track, tracks.end());
  // The bars in the order the loop plays them, as what they play: two bars that play the same
  // notes count as one bar heard twice, wherever they stand.
  const std::string letters = track->SectionLetters();
  const int sectionBars = track->SectionSteps() / 16;
  std::vector<BarNotes> heard;
  for (const char letter : track->form) {
    const int first = static_cast<int>(letters.find(letter)) * sectionBars;
    for (int bar = first; bar < first + sectionBars; ++bar) {
      heard.push_back(NotesOfBar(*track, bar));
    }
  }
  const double barSeconds = 4.0 * 60.0 / track->bpm;
  EXPECT_GE(static_cast<double>(heard.size()) * barSeconds, 40.0) << "the loop as heard";
  // A level of up to a minute, starting at any bar of the loop and playing on round it.
  const auto minute = static_cast<std::size_t>(std::ceil(60.0 / barSeconds));
  for (std::size_t start = 0; start < heard.size(); ++start) {
    for (std::size_t a = 0; a < minute; ++a) {
      const BarNotes& bar = heard[(start + a) % heard.size()];
      int times = 0;
      for (std::size_t b = 0; b < minute; ++b) {
        times += heard[(start + b) % heard.size()] == bar ? 1 : 0;
      }
      ASSERT_LE(times, 2) << "bar " << (start + a) % heard.size() + 1 << " of the loop, in the "
                          << "minute from bar " << start + 1;
    }
  }
}

// Every track name the level bands use.
std::vector<std::string> BandTracks() {
  std::vector<std::string> names;
  for (const LevelConfiguration& band : GameHarness::Data().levels) {
    if (std::find(names.begin(), names.end(), band.BackgroundMusicClip()) == names.end()) {
      names.push_back(band.BackgroundMusicClip());
    }
  }
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackCheckTest, testing::ValuesIn(BandTracks()),
                         [](const testing::TestParamInfo<std::string>& name) {
                           return name.param;
                         });

// Above 17 kHz a phone speaker plays only hiss and fold-back; the bright tones keep almost
// nothing there, and noise keeps the sizzle of a hat, not the hiss of static.
struct TrebleLimit {
  std::string sound;
  double mostDbAbove17k;
};

void PrintTo(const TrebleLimit& limit, std::ostream* out) {
  *out << limit.sound << " at most " << limit.mostDbAbove17k << " dB";
}

class EffectTrebleTest : public testing::TestWithParam<TrebleLimit> {};

TEST_P(EffectTrebleTest, KeepsItsEnergyAbove17kHzUnderTheLimit) {
  const auto clip = SynthesiseSound(Recipe(GetParam().sound));
  EXPECT_LE(testing_support::EnergyAboveDb(*clip, 17000.0), GetParam().mostDbAbove17k);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTrebleTest,
                         testing::Values(TrebleLimit{"playerFalled", -70.0},
                                         TrebleLimit{"enableMagnetMode", -70.0},
                                         TrebleLimit{"playerBurned", -35.0}),
                         [](const testing::TestParamInfo<TrebleLimit>& limit) {
                           return limit.param.sound;
                         });

TEST(TrackTrebleTest, EveryNoisePartKeepsItsEnergyAbove17kHzUnder35Db) {
  for (const MusicRecipe& track : GameHarness::Data().music) {
    for (const MusicPart& part : track.parts) {
      const bool noisy =
          std::any_of(part.instrument.begin(), part.instrument.end(),
                      [](const ToneRecipe& tone) { return tone.waveform == Waveform::Noise; });
      if (!noisy) {
        continue;
      }
      MusicRecipe alone = track;
      alone.parts = {part};
      EXPECT_LE(testing_support::EnergyAboveDb(*SynthesiseMusic(alone), 17000.0), -35.0)
          << track.name << " " << part.name;
    }
  }
}

TEST(SoundBankTest, HoldsEveryEffectAndOneLoopPerBandTrack) {
  const SynthesisedSoundBank bank(GameHarness::Data());
  for (const auto& [name, slot] : kEffectSlots) {
    EXPECT_NE(bank.Effects().*slot, nullptr) << name;
  }
  for (const std::string& track : BandTracks()) {
    const auto clip = bank.Music(track);
    ASSERT_NE(clip, nullptr) << track;
    EXPECT_EQ(clip->Name(), track);
  }
  EXPECT_EQ(bank.Music("music_unknown"), nullptr);
}

TEST(SoundBankTest, MakesATrackOnlyWhenAskedAndKeepsOnlyTheLastOneAskedFor) {
  const SynthesisedSoundBank bank(GameHarness::Data());
  EXPECT_NE(bank.Effects().button, nullptr);
  EXPECT_EQ(bank.TracksMade(), 0) << "no music before a scene asks for it";
  const std::weak_ptr<const AudioClip> calm = bank.Music("music_calm");
  EXPECT_EQ(bank.TracksMade(), 1);
  bank.Prepare("music_drive");
  EXPECT_TRUE(calm.expired()) << "the track before is let go";
  const auto drive = bank.Music("music_drive");
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(drive->Name(), "music_drive");
  EXPECT_EQ(bank.Music("music_drive"), drive) << "the last one is kept";
  EXPECT_EQ(bank.TracksMade(), 2);
}

TEST(SoundBankTest, AHeadlessGameSynthesisesNothingAndItsClipsLastAsLongAsTheRealOnes) {
  GameHarness game;
  game.Load("Ingame");
  game.RunFrames(2);
  const SoundManager& sound = ServicesManager::Instance(game.GetEngine())->GetSoundManager();
  const EffectClips& effects = sound.clips->Effects();
  for (const auto& [name, slot] : kEffectSlots) {
    const auto& clip = effects.*slot;
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_FALSE(clip->HasSamples()) << name;
    EXPECT_EQ(clip->FrameCount(), SoundFrameCount(Recipe(std::string(name)))) << name;
  }
  for (const MusicRecipe& track : GameHarness::Data().music) {
    const auto clip = sound.MusicClip(track.name);
    ASSERT_NE(clip, nullptr) << track.name;
    EXPECT_FALSE(clip->HasSamples()) << track.name;
    EXPECT_EQ(clip->FrameCount(), MusicFrameCount(track)) << track.name;
  }
}

// A bank that says which tracks were asked for, and when.
class AskedForBank final : public SoundBank {
 public:
  explicit AskedForBank(std::shared_ptr<const SoundBank> inner) : inner_(std::move(inner)) {}
  [[nodiscard]] const EffectClips& Effects() const override { return inner_->Effects(); }
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override {
    asked.push_back("read " + std::string(track));
    return inner_->Music(track);
  }
  void Prepare(std::string_view track) const override {
    asked.push_back("prepare " + std::string(track));
  }
  mutable std::vector<std::string> asked;

 private:
  std::shared_ptr<const SoundBank> inner_;
};

TEST(SoundBankTest, ALevelAsksForItsTrackAsItStartsAndReadsItWhenPlayStarts) {
  GameHarness game;
  game.Load("Home");
  game.RunFrames(2);
  SoundManager& sound = ServicesManager::Instance(game.GetEngine())->GetSoundManager();
  const auto bank = std::make_shared<AskedForBank>(sound.clips);
  sound.clips = bank;
  game.Load("Ingame");
  game.RunFrames(2);
  const std::string track = GameHarness::Data().levels.front().BackgroundMusicClip();
  EXPECT_EQ(bank->asked, std::vector<std::string>{"prepare " + track}) << "nothing read yet";
  game.RunFrames(600);
  ASSERT_EQ(bank->asked.size(), 2U);
  EXPECT_EQ(bank->asked.back(), "read " + track);
}

TEST(SoundBankTest, HomeAsksForTheStoredLevelsTrackSoItCanBeMadeBeforePlay) {
  std::vector<std::string> tracks;
  for (const LevelConfiguration& band : GameHarness::Data().levels) {
    if (std::find(tracks.begin(), tracks.end(), band.BackgroundMusicClip()) != tracks.end()) {
      continue;
    }
    tracks.push_back(band.BackgroundMusicClip());
    GameHarness game;
    game.GetEngine().Store().SetInt(StoreKeys::PPK_SAVED_LEVEL, band.MinLevel());
    game.Load("Home");
    SoundManager& sound = ServicesManager::Instance(game.GetEngine())->GetSoundManager();
    const auto bank = std::make_shared<AskedForBank>(sound.clips);
    sound.clips = bank;
    game.RunFrames(2);
    EXPECT_EQ(bank->asked, std::vector<std::string>{"prepare " + tracks.back()})
        << "level " << band.MinLevel();
  }
  EXPECT_GT(tracks.size(), 1U) << "the bands have tracks of their own to tell apart";
}

TEST(SoundBankTest, CanBeDroppedWhileItsMusicIsStillBeingMade) {
  // The program quits (or a test ends) right after start-up: the rest of the music is left.
  const auto bank = std::make_unique<SynthesisedSoundBank>(GameHarness::Data());
  EXPECT_NE(bank->Effects().button, nullptr);
}

}  // namespace
}  // namespace skyhop
