/*
 * Turns JSON tones into ToneRecipe values, collecting problems as text instead of stopping at the
 * first. ReadTones calls ReadTone for each element, which checks the field names, reads every
 * field through the small helpers and appends one recipe, or one per note. The helpers leave a
 * default in place when a field is absent or bad, so one pass can report several mistakes in the
 * same tone. Recipes may therefore come back alongside problems, and the caller has to look at
 * both.
 */
#include "content/sound/ToneRecipeReader.h"

#include <array>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/data/JsonFieldReader.h"

namespace skyhop {

namespace {

using nlohmann::json;

// ReadName returns a position in this list and ReadTone casts it to Waveform, so the order must
// stay that of the enumerators. The same holds for the filter names and FilterKind.
constexpr std::array<std::string_view, 5> kWaveNames{"sine", "triangle", "square", "saw", "noise"};
constexpr std::array<std::string_view, 4> kFilterNames{"none", "lowpass", "highpass", "bandpass"};
// Also the upper limit for a filter's cutoff and for the entries of "notes".
constexpr float kHighestPitch = 20000.0F;

std::string Choices(std::span<const std::string_view> names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names a, b and c come out as "a", "b" or "c", each in its quotes.
    text += (i == 0 ? "\"" : (i + 1 == names.size() ? " or \"" : ", \"")) + std::string(names[i]) +
            "\"";
  }
  return text;
}

// A number at or above `lowest`, or the default when the field is absent.
float NumberOr(JsonFieldReader& reader, std::string_view field, float fallback, float lowest,
               float highest) {
  if (!reader.Has(field)) {
    return fallback;
  }
  const std::optional<float> value = reader.Number(field);
  if (!value) {
    return fallback;
  }
  // A value out of range is reported and replaced by the default, not moved to the nearest limit.
  if (*value < lowest || *value > highest) {
    reader.Report(field, FormatDataNumber(*value) + " must be from " + FormatDataNumber(lowest) +
                             " to " + FormatDataNumber(highest));
    return fallback;
  }
  return *value;
}

// A number, or [from, to] for a glide.
std::optional<std::pair<float, float>> ReadGlide(JsonFieldReader& reader, std::string_view field,
                                                 float lowest, float highest) {
  // Absence is not reported here; a caller that needs the field tests Has itself.
  if (!reader.Has(field)) {
    return std::nullopt;
  }
  const json* value = reader.Field(field, "a number or [from, to]");
  std::pair<float, float> glide;
  if (value->is_number()) {
    // A single number becomes a glide with equal ends, so callers handle only pairs.
    glide = {value->get<float>(), value->get<float>()};
  } else if (value->is_array() && value->size() == 2 && (*value)[0].is_number() &&
             (*value)[1].is_number()) {
    glide = {(*value)[0].get<float>(), (*value)[1].get<float>()};
  } else {
    reader.Report(field, "must be a number or [from, to], not " + DescribeJsonType(*value));
    return std::nullopt;
  }
  for (const float end : {glide.first, glide.second}) {
    // Written as "not inside" so that NaN, for which every comparison is false, is refused too.
    if (!(end >= lowest && end <= highest)) {
      reader.Report(field, FormatDataNumber(end) + " must be from " + FormatDataNumber(lowest) +
                               " to " + FormatDataNumber(highest));
      return std::nullopt;
    }
  }
  return glide;
}

// [rate, depth] of a vibrato or tremolo.
void ReadWobble(JsonFieldReader& reader, std::string_view field, float& rate, float& depth) {
  if (!reader.Has(field)) {
    return;
  }
  // The pair is not a glide here but a rate and a depth, both held to 0 to 100. The tighter limit
  // on a tremolo's depth is applied in ReadTone.
  if (const auto pair = ReadGlide(reader, field, 0.0F, 100.0F)) {
    rate = pair->first;
    depth = pair->second;
  }
}

std::optional<int> ReadName(JsonFieldReader& reader, std::string_view field,
                            std::span<const std::string_view> names) {
  const std::optional<std::string> name = reader.String(field);
  if (!name) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == *name) {
      return static_cast<int>(i);
    }
  }
  reader.Report(field, "\"" + *name + "\" is not one of " + Choices(names));
  return std::nullopt;
}

void ReadFilter(JsonFieldReader& tone, FilterSettings& filter) {
  if (!tone.Has("filter")) {
    return;
  }
  // The nested reader adds to the same list of problems, under the tone's path extended by
  // "filter".
  JsonFieldReader reader(*tone.Field("filter", "an object"), tone.Where(), tone.FieldPath("filter"),
                         tone.Problems());
  if (!reader.IsObject()) {
    return;
  }
  reader.RejectUnknownFields({"type", "cutoff", "q"});
  if (const auto kind = ReadName(reader, "type", kFilterNames)) {
    filter.kind = static_cast<FilterKind>(*kind);
  }
  if (const auto cutoff = ReadGlide(reader, "cutoff", 20.0F, kHighestPitch)) {
    filter.cutoffFrom = cutoff->first;
    filter.cutoffTo = cutoff->second;
  } else if (!reader.Has("cutoff")) {
    reader.Report("cutoff", "is missing; add the cutoff in Hz, or [from, to] for a sweep");
  }
  filter.resonance = NumberOr(reader, "q", filter.resonance, 0.3F, 20.0F);
}

void ReadTone(const json& value, const std::string& where, const std::string& path, bool instrument,
              std::vector<std::string>& problems, std::vector<ToneRecipe>& out) {
  JsonFieldReader reader(value, where, path, problems);
  if (!reader.IsObject()) {
    return;
  }
  reader.RejectUnknownFields({"wave", "start", "length", "pitch", "notes", "step", "attack",
                              "decay", "sustain", "release", "gain", "pulseWidth", "vibrato",
                              "tremolo", "detune", "grains", "filter"});
  ToneRecipe tone;
  // An instrument's tone starts from the note's own pitch, a multiple of 1, and from length 0,
  // which is why the check for a missing length below leaves instruments out.
  if (instrument) {
    tone.pitchFrom = tone.pitchTo = 1.0F;
    tone.length = 0.0F;
  }
  if (const auto wave = ReadName(reader, "wave", kWaveNames)) {
    tone.waveform = static_cast<Waveform>(*wave);
  }
  tone.start = NumberOr(reader, "start", 0.0F, 0.0F, 10.0F);
  tone.length = NumberOr(reader, "length", tone.length, 0.0F, 30.0F);
  if (!instrument && tone.length <= 0.0F) {
    // Reading goes on after this report, so the tone's other mistakes are found in the same run.
    reader.Report("length", "is missing or 0; give the tone's length in seconds");
  }
  // The lower limit depends on the unit: 0.01 as a multiple in an instrument, 1 Hz in a sound.
  if (const auto pitch = ReadGlide(reader, "pitch", instrument ? 0.01F : 1.0F, kHighestPitch)) {
    tone.pitchFrom = pitch->first;
    tone.pitchTo = pitch->second;
  }
  tone.attack = NumberOr(reader, "attack", tone.attack, 0.0F, 5.0F);
  tone.decay = NumberOr(reader, "decay", tone.decay, 0.0F, 10.0F);
  tone.sustain = NumberOr(reader, "sustain", tone.sustain, 0.0F, 1.0F);
  tone.release = NumberOr(reader, "release", tone.release, 0.001F, 5.0F);
  tone.gain = NumberOr(reader, "gain", tone.gain, 0.0F, 4.0F);
  tone.pulseWidth = NumberOr(reader, "pulseWidth", tone.pulseWidth, 0.05F, 0.95F);
  ReadWobble(reader, "vibrato", tone.vibratoRate, tone.vibratoDepth);
  ReadWobble(reader, "tremolo", tone.tremoloRate, tone.tremoloDepth);
  if (tone.tremoloDepth > 1.0F) {
    reader.Report("tremolo", "depth must be from 0 to 1");
    // Unlike a value refused by NumberOr, too great a depth is cut to the limit: 2 becomes 1, not
    // the default.
    tone.tremoloDepth = 1.0F;
  }
  tone.detune = NumberOr(reader, "detune", 0.0F, -100.0F, 100.0F);
  tone.grainRate = NumberOr(reader, "grains", 0.0F, 0.0F, 5000.0F);
  ReadFilter(reader, tone.filter);

  if (!reader.Has("notes")) {
    out.push_back(tone);
    return;
  }
  const json* notes = reader.Array("notes", "an array of pitches in Hz");
  // Without "step" each note starts when the one before has run its length. It is read before the
  // null test so that a bad step is reported even if the notes are unusable.
  const float step = NumberOr(reader, "step", tone.length, 0.0F, 10.0F);
  if (notes == nullptr) {
    // Notes that are not an array drop the whole tone instead of leaving a single one at its own
    // pitch.
    return;
  }
  for (std::size_t i = 0; i < notes->size(); ++i) {
    const json& note = (*notes)[i];
    if (!note.is_number() || !(note.get<float>() >= 1.0F && note.get<float>() <= kHighestPitch)) {
      reader.Report("notes", "[" + std::to_string(i) + "] must be a pitch from 1 to 20000 Hz");
      // The index still counts a skipped note, so the later ones keep their times.
      continue;
    }
    ToneRecipe copy = tone;
    // With start 0.5 and step 0.1, the third note (i = 2) starts at 0.7 s.
    copy.start = tone.start + static_cast<float>(i) * step;
    // A glide given beside the notes bends each note by the same amount.
    const float bend = tone.pitchFrom > 0.0F ? tone.pitchTo / tone.pitchFrom : 1.0F;
    // The note replaces the tone's pitch and only the ratio of the glide remains: a pitch of [200,
    // 300] has a bend of 1.5, so a note of 440 Hz ends at 660 Hz.
    copy.pitchFrom = note.get<float>();
    copy.pitchTo = copy.pitchFrom * bend;
    out.push_back(copy);
  }
}

}  // namespace

std::vector<ToneRecipe> ReadTones(const nlohmann::json& tones, const std::string& where,
                                  const std::string& path, bool instrument,
                                  std::vector<std::string>& problems) {
  std::vector<ToneRecipe> result;
  // An empty array is refused like a wrong type, with one problem and no tones.
  if (!tones.is_array() || tones.empty()) {
    problems.push_back(where + ": " + path + " must be a non-empty array of tones, not " +
                       DescribeJsonType(tones));
    return result;
  }
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // The index in the path, as in "tones[2]", lets a problem name the tone it belongs to.
    ReadTone(tones[i], where, path + "[" + std::to_string(i) + "]", instrument, problems, result);
  }
  return result;
}

}  // namespace skyhop
