#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/MusicDataLoader.h"
#include "content/data/SoundDataLoader.h"
#include "content/sound/MusicNotation.h"

namespace skyhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string ShippedFile(const char* name) {
  std::ifstream in(std::string(SKYHOP_SOURCE_DIR) + "/data/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped file with a JSON Patch applied.
std::string Patched(const char* name, const char* patch) {
  return nlohmann::json::parse(ShippedFile(name)).patch(nlohmann::json::parse(patch)).dump();
}

struct BadAudioCase {
  const char* name;
  bool music;         // which file
  const char* patch;  // applied to the shipped file
  const char* problem;
};

void PrintTo(const BadAudioCase& c, std::ostream* out) {
  *out << c.name;
}

class BadAudioDataTest : public testing::TestWithParam<BadAudioCase> {};

TEST_P(BadAudioDataTest, GivesOneLineNamingThePlaceAndTheFix) {
  const BadAudioCase& c = GetParam();
  const std::vector<std::string> problems =
      c.music ? ParseMusicData(Patched("music.json", c.patch), "music.json").problems
              : ParseSoundData(Patched("sounds.json", c.patch), "sounds.json").problems;
  EXPECT_THAT(problems, ElementsAre(HasSubstr(c.problem)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAudioDataTest,
    testing::Values(
        BadAudioCase{"MissingEffect", false, R"([{"op": "remove", "path": "/sounds/tick"}])",
                     "sounds.json: sounds.tick is missing; add it"},
        BadAudioCase{"UnknownEffect", false,
                     R"([{"op": "add", "path": "/sounds/boing", "value": {}}])",
                     "sounds.json: sounds.boing is not a field of this entry"},
        BadAudioCase{"EffectTooLong", false,
                     R"([{"op": "replace", "path": "/sounds/button/tones/0/length", "value": 2}])",
                     "sounds.json: sounds.button.tones make a sound 2 s long (echo included); "
                     "an effect lasts 0.05 to 1.5 s"},
        BadAudioCase{"EffectTooShort", false,
                     R"([{"op": "replace", "path": "/sounds/tick/tones/1/length", "value": 0.03}])",
                     "an effect lasts 0.05 to 1.5 s"},
        BadAudioCase{
            "UnknownWave", false,
            R"([{"op": "replace", "path": "/sounds/tick/tones/1/wave", "value": "pulse"}])",
            "sounds.json: sounds.tick.tones[1].wave \"pulse\" is not one of \"sine\", "
            "\"triangle\", \"square\", \"saw\" or \"noise\""},
        BadAudioCase{"PeakAtFullScale", false,
                     R"([{"op": "replace", "path": "/sounds/button/peakDb", "value": 0}])",
                     "sounds.json: sounds.button.peakDb 0 must be from -24 to -1"},
        BadAudioCase{"EndlessEcho", false,
                     R"([{"op": "replace", "path": "/sounds/collectCoinItem/echo/feedback",
                          "value": 1}])",
                     "sounds.collectCoinItem.echo.feedback must be below 1"},
        BadAudioCase{"RhythmOfFifteenSteps", true,
                     R"([{"op": "replace", "path": "/tracks/music_drive/parts/1/rhythm",
                          "value": "x.x.x.x.x.x.x.x"}])",
                     "music.json: tracks.music_drive.parts[1].rhythm has 15 steps; a bar has 16"},
        BadAudioCase{"MelodyWithALetter", true,
                     R"([{"op": "replace", "path": "/tracks/music_calm/parts/2/melody/0",
                          "value": "3 - 5 - C - 5 -"}])",
                     "tracks.music_calm.parts[2].melody bar 1 has \"C\"; write a degree 1 to 7"},
        BadAudioCase{"UnknownKey", true,
                     R"([{"op": "replace", "path": "/tracks/music_tense/key", "value": "H"}])",
                     "music.json: tracks.music_tense.key \"H\" is not a key"},
        BadAudioCase{"ChordDegreeNine", true,
                     R"([{"op": "replace", "path": "/tracks/music_upbeat/chords/1", "value": 9}])",
                     "tracks.music_upbeat.chords must hold scale degrees from 1 to 7"},
        BadAudioCase{"FormInSmallLetters", true,
                     R"([{"op": "add", "path": "/tracks/music_calm/form", "value": "aaba"}])",
                     "tracks.music_calm.form \"aaba\" must be 1 to 32 capital letters"},
        BadAudioCase{"FormOfThreeSectionsOverSixteenBars", true,
                     R"([{"op": "add", "path": "/tracks/music_calm/form", "value": "ABAC"}])",
                     "tracks.music_calm.form has 3 sections, which do not share 16 bars evenly"},
        BadAudioCase{"UnknownPlay", true,
                     R"([{"op": "replace", "path": "/tracks/music_calm/parts/0/play",
                          "value": "strum"}])",
                     "parts[0].play \"strum\" is not chord, root, arpeggio, melody or drum"}),
    [](const testing::TestParamInfo<BadAudioCase>& param) { return param.param.name; });

TEST(AudioDataTest, TheShippedFilesHoldEveryEffectAndTheirTracks) {
  const auto sounds = ParseSoundData(ShippedFile("sounds.json"), "sounds.json");
  ASSERT_TRUE(sounds.Ok()) << sounds.problems.front();
  EXPECT_EQ(sounds.value->size(), 15U);
  const auto music = ParseMusicData(ShippedFile("music.json"), "music.json");
  ASSERT_TRUE(music.Ok()) << music.problems.front();
  EXPECT_EQ(music.value->size(), 4U);
}

TEST(MusicNotationTest, DegreesFollowTheScaleAcrossOctaves) {
  namespace notation = music_notation;
  EXPECT_EQ(notation::DegreeSemitones("major", 2), 4);
  EXPECT_EQ(notation::DegreeSemitones("minor", 2), 3);
  EXPECT_EQ(notation::DegreeSemitones("major", 7), 12);
  EXPECT_EQ(notation::DegreeSemitones("minor", -1), -2);  // the minor seventh below
  EXPECT_EQ(notation::KeySemitone("F#"), 6);
  EXPECT_EQ(notation::KeySemitone("Bb"), 10);
  EXPECT_NEAR(notation::NoteFrequency(69), 440.0F, 1e-3F);
  EXPECT_NEAR(notation::NoteFrequency(60), 261.63F, 1e-2F);
}

TEST(MusicNotationTest, ARhythmHoldsItsHitsThroughTheDashes) {
  std::string error;
  const auto hits = music_notation::ParseRhythm("x---o.^-3...5...", error);
  ASSERT_TRUE(hits) << error;
  ASSERT_EQ(hits->size(), 5U);
  EXPECT_EQ((*hits)[0].lengthSteps, 4);
  EXPECT_EQ((*hits)[1].velocity, 0.55F);
  EXPECT_EQ((*hits)[2].chordTone, 3);
  EXPECT_EQ((*hits)[2].lengthSteps, 2);
  EXPECT_EQ((*hits)[3].chordTone, 1);
  EXPECT_EQ((*hits)[4].step, 12);
}

TEST(MusicNotationTest, AMelodySharesTheBarEquallyAmongItsTokens) {
  std::string error;
  const auto notes = music_notation::ParseMelody("1 - 5, . 3' - - -", error);
  ASSERT_TRUE(notes) << error;
  ASSERT_EQ(notes->size(), 3U);
  EXPECT_EQ((*notes)[0].lengthSteps, 4);
  EXPECT_EQ((*notes)[1].degree, -3);  // the fifth below the root
  EXPECT_EQ((*notes)[2].step, 8);
  EXPECT_EQ((*notes)[2].degree, 9);
  EXPECT_EQ((*notes)[2].lengthSteps, 8);
}

}  // namespace
}  // namespace skyhop
