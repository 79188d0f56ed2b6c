#include "content/data/MusicDataLoader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/JsonDocument.h"
#include "content/data/JsonFieldReader.h"
#include "content/sound/MusicNotation.h"
#include "content/sound/ToneRecipeReader.h"

namespace skyhop {

namespace {

using nlohmann::json;
namespace notation = music_notation;

constexpr const char* kDefaultForm = "AABA";
constexpr std::array<std::string_view, 5> kPlayNames{"chord", "root", "arpeggio", "melody", "drum"};
enum class Play { Chord, Root, Arpeggio, Melody, Drum };

// What a part needs to know of its track to turn its notation into notes.
struct Harmony {
  int keySemitone = 0;
  std::string scale;
  std::vector<int> chords;  // degree of each bar's chord, from 0
  int bars = 8;
};

// One string, or an array of strings, cycled over the bars.
std::vector<std::string> ReadBarStrings(JsonFieldReader& part, std::string_view field) {
  std::vector<std::string> bars;
  const json* value = part.Field(field, "a string, or an array of strings, one a bar");
  if (value == nullptr) {
    return bars;
  }
  if (value->is_string()) {
    bars.push_back(value->get<std::string>());
  } else if (value->is_array() && !value->empty()) {
    for (const json& bar : *value) {
      if (!bar.is_string()) {
        part.Report(field, "must hold only strings, not " + DescribeJsonType(bar));
        return {};
      }
      bars.push_back(bar.get<std::string>());
    }
  } else {
    part.Report(field, "must be a string or a non-empty array of strings");
  }
  return bars;
}

float PitchOf(const Harmony& harmony, int octave, int degree) {
  const int midi = 12 * (octave + 1) + harmony.keySemitone +
                   notation::DegreeSemitones(harmony.scale, degree).value_or(0);
  return notation::NoteFrequency(midi);
}

// Chord tone `index` (0 root, 1 third, 2 fifth, 3 root an octave up, ...) of a bar's chord.
int ChordDegree(int chordRoot, int index) {
  return chordRoot + 2 * (index % 3) + 7 * (index / 3);
}

void AddRhythmNotes(JsonFieldReader& part, Play play, int octave, const std::vector<int>& order,
                    const Harmony& harmony, std::vector<NoteEvent>& notes) {
  const std::vector<std::string> rhythms = ReadBarStrings(part, "rhythm");
  if (rhythms.empty()) {
    return;
  }
  std::size_t arpeggio = 0;
  for (int bar = 0; bar < harmony.bars; ++bar) {
    std::string error;
    const auto hits =
        notation::ParseRhythm(rhythms[static_cast<std::size_t>(bar) % rhythms.size()], error);
    if (!hits) {
      part.Report("rhythm", error);
      return;
    }
    const int chord = harmony.chords[static_cast<std::size_t>(bar) % harmony.chords.size()];
    for (const notation::Hit& hit : *hits) {
      NoteEvent note;
      note.step = bar * notation::kStepsPerBar + hit.step;
      note.lengthSteps = static_cast<float>(hit.lengthSteps);
      note.velocity = hit.velocity;
      switch (play) {
        case Play::Drum:
          note.pitch = 1.0F;
          notes.push_back(note);
          break;
        case Play::Root:
          note.pitch = PitchOf(harmony, octave, ChordDegree(chord, hit.chordTone));
          notes.push_back(note);
          break;
        case Play::Arpeggio: {
          const int index = order.empty() ? 0 : order[arpeggio++ % order.size()];
          note.pitch = PitchOf(harmony, octave, ChordDegree(chord, index));
          notes.push_back(note);
          break;
        }
        case Play::Chord:
          for (int tone = 0; tone < 3; ++tone) {
            note.pitch = PitchOf(harmony, octave, ChordDegree(chord, tone));
            notes.push_back(note);
          }
          break;
        case Play::Melody:
          break;
      }
    }
  }
}

void AddMelodyNotes(JsonFieldReader& part, int octave, const Harmony& harmony,
                    std::vector<NoteEvent>& notes) {
  const std::vector<std::string> melody = ReadBarStrings(part, "melody");
  for (int bar = 0; bar < harmony.bars && !melody.empty(); ++bar) {
    std::string error;
    const auto parsed =
        notation::ParseMelody(melody[static_cast<std::size_t>(bar) % melody.size()], error);
    if (!parsed) {
      part.Report("melody", "bar " + std::to_string(bar % melody.size() + 1) + " " + error);
      return;
    }
    for (const notation::MelodyNote& tone : *parsed) {
      NoteEvent note;
      note.step = bar * notation::kStepsPerBar + tone.step;
      note.lengthSteps = static_cast<float>(tone.lengthSteps);
      note.pitch = PitchOf(harmony, octave, tone.degree);
      notes.push_back(note);
    }
  }
}

std::optional<MusicPart> ReadPart(const json& value, const std::string& where,
                                  const std::string& path, const Harmony& harmony,
                                  std::vector<std::string>& problems) {
  JsonFieldReader part(value, where, path, problems);
  if (!part.IsObject()) {
    return std::nullopt;
  }
  part.RejectUnknownFields(
      {"name", "play", "octave", "rhythm", "melody", "order", "gain", "pan", "echo", "instrument"});
  const std::size_t before = problems.size();
  MusicPart result;
  result.name = part.String("name").value_or("");
  std::optional<Play> play;
  if (const auto name = part.String("play")) {
    for (std::size_t i = 0; i < kPlayNames.size(); ++i) {
      if (kPlayNames[i] == *name) {
        play = static_cast<Play>(i);
      }
    }
    if (!play) {
      part.Report("play", "\"" + *name + "\" is not chord, root, arpeggio, melody or drum");
    }
  }
  const int octave = part.Has("octave") ? part.Int("octave").value_or(4) : 4;
  if (octave < 0 || octave > 8) {
    part.Report("octave", "must be from 0 to 8");
  }
  if (part.Has("gain")) {
    result.gain = part.Number("gain").value_or(1.0F);
  }
  if (part.Has("pan")) {
    result.pan = part.Number("pan").value_or(0.0F);
    if (result.pan < -1.0F || result.pan > 1.0F) {
      part.Report("pan", "must be from -1 (left) to 1 (right)");
    }
  }
  if (part.Has("echo")) {
    JsonFieldReader echo(*part.Field("echo", "an object"), where, part.FieldPath("echo"), problems);
    echo.RejectUnknownFields({"steps", "feedback", "mix"});
    result.echoSteps = echo.Number("steps").value_or(0.0F);
    result.echoFeedback = echo.Fraction("feedback").value_or(0.0F);
    result.echoMix = echo.Fraction("mix").value_or(0.0F);
    if (result.echoFeedback >= 0.95F) {
      echo.Report("feedback", "must be below 0.95, or the echo piles up");
    }
  }
  std::vector<int> order;
  if (part.Has("order")) {
    if (const json* values = part.Array("order", "chord tones: 0 root, 1 third, 2 fifth, 3 up")) {
      for (const json& index : *values) {
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() > 8) {
          part.Report("order", "must hold chord tones from 0 to 8");
          break;
        }
        order.push_back(index.get<int>());
      }
    }
  }
  if (const json* instrument = part.Field("instrument", "an array of tones")) {
    result.instrument = ReadTones(*instrument, where, part.FieldPath("instrument"), true, problems);
  }
  if (play == Play::Melody) {
    AddMelodyNotes(part, octave, harmony, result.notes);
  } else if (play) {
    AddRhythmNotes(part, *play, octave, order, harmony, result.notes);
  }
  if (problems.size() != before) {
    return std::nullopt;
  }
  return result;
}

std::optional<MusicRecipe> ReadTrack(JsonFieldReader& tracks, const std::string& name) {
  JsonFieldReader track(*tracks.Field(name, "a track"), tracks.Where(), tracks.FieldPath(name),
                        tracks.Problems());
  if (!track.IsObject()) {
    return std::nullopt;
  }
  track.RejectUnknownFields({"bpm", "bars", "key", "scale", "chords", "form", "parts", "peakDb"});
  std::vector<std::string>& problems = track.Problems();
  const std::size_t before = problems.size();
  MusicRecipe music;
  music.name = name;
  Harmony harmony;
  if (const auto bpm = track.Number("bpm")) {
    if (*bpm < 40.0F || *bpm > 240.0F) {
      track.Report("bpm", "must be from 40 to 240 beats a minute");
    }
    music.bpm = *bpm;
  }
  if (const auto bars = track.Int("bars")) {
    if (*bars < 1 || *bars > 32) {
      track.Report("bars", "must be from 1 to 32");
    }
    harmony.bars = *bars;
  }
  if (const auto key = track.String("key")) {
    const auto semitone = notation::KeySemitone(*key);
    if (!semitone) {
      track.Report("key", "\"" + *key + "\" is not a key; write C, F#, Bb and so on");
    }
    harmony.keySemitone = semitone.value_or(0);
  }
  if (const auto scale = track.String("scale")) {
    if (!notation::DegreeSemitones(*scale, 0)) {
      track.Report("scale", "\"" + *scale + R"(" is not "major" or "minor")");
    }
    harmony.scale = *scale;
  }
  if (const json* chords = track.Array("chords", "the degree (1 to 7) of each bar's chord")) {
    for (const json& chord : *chords) {
      if (!chord.is_number_integer() || chord.get<int>() < 1 || chord.get<int>() > 7) {
        track.Report("chords", "must hold scale degrees from 1 to 7");
        break;
      }
      harmony.chords.push_back(chord.get<int>() - 1);
    }
    if (harmony.chords.empty()) {
      track.Report("chords", "is empty; give at least one chord");
    }
  }
  if (track.Has("peakDb")) {
    music.peakDb = track.Number("peakDb").value_or(music.peakDb);
    if (music.peakDb > -1.0F) {
      track.Report("peakDb", "must be -1 or lower, so the music never gets near full scale");
    }
  }
  // Unless a track says otherwise, its first half plays twice, then its second, then the
  // first again: a loop twice as long as its bars, holding each half once.
  music.form = harmony.bars % 2 == 0 ? kDefaultForm : "A";
  if (const auto form = track.Has("form") ? track.String("form") : std::nullopt) {
    music.form = *form;
    const bool letters = !form->empty() && form->size() <= 32 &&
                         std::all_of(form->begin(), form->end(),
                                     [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    if (!letters) {
      track.Report("form", "\"" + *form + "\" must be 1 to 32 capital letters, one a section");
    } else if (harmony.bars % static_cast<int>(music.SectionLetters().size()) != 0) {
      track.Report("form", "has " + std::to_string(music.SectionLetters().size()) +
                               " sections, which do not share " + std::to_string(harmony.bars) +
                               " bars evenly");
    }
  }
  if (problems.size() != before) {
    return std::nullopt;
  }
  music.totalSteps = harmony.bars * notation::kStepsPerBar;
  if (const json* parts = track.Array("parts", "the track's parts")) {
    for (std::size_t i = 0; i < parts->size(); ++i) {
      if (auto part = ReadPart((*parts)[i], track.Where(),
                               track.FieldPath("parts") + "[" + std::to_string(i) + "]", harmony,
                               problems)) {
        music.parts.push_back(std::move(*part));
      }
    }
  }
  if (problems.size() != before) {
    return std::nullopt;
  }
  return music;
}

}  // namespace

LoadResult<std::vector<MusicRecipe>> ParseMusicData(std::string_view text,
                                                    std::string_view fileName) {
  LoadResult<std::vector<MusicRecipe>> result;
  std::vector<std::string>& problems = result.problems;
  const std::optional<json> document = ParseJsonDocument(text, fileName, problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, std::string(fileName), "", problems);
  top.RejectUnknownFields({"tracks"});
  const json* tracksValue = top.Field("tracks", "an object with one entry per track name");
  if (tracksValue == nullptr) {
    return result;
  }
  JsonFieldReader tracks(*tracksValue, std::string(fileName), "tracks", problems);
  if (!tracks.IsObject()) {
    return result;
  }
  std::vector<MusicRecipe> music;
  for (const auto& [name, value] : tracksValue->items()) {
    if (name.starts_with("_")) {
      continue;
    }
    if (auto track = ReadTrack(tracks, name)) {
      music.push_back(std::move(*track));
    }
  }
  if (problems.empty()) {
    result.value = std::move(music);
  }
  return result;
}

LoadResult<std::vector<MusicRecipe>> LoadMusicData(const std::filesystem::path& file) {
  LoadResult<std::vector<MusicRecipe>> result;
  const std::optional<std::string> text = ReadDataFile(file, result.problems);
  if (!text) {
    return result;
  }
  return ParseMusicData(*text, file.string());
}

}  // namespace skyhop
