#include "content/data/SoundDataLoader.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/art/EffectSlots.h"
#include "content/data/JsonDocument.h"
#include "content/data/JsonFieldReader.h"
#include "content/sound/ToneRecipeReader.h"
#include "engine/audio/synth/SoundSynthesiser.h"

namespace skyhop {

namespace {

using nlohmann::json;

void ReadEcho(JsonFieldReader& sound, EchoSettings& echo) {
  if (!sound.Has("echo")) {
    return;
  }
  JsonFieldReader reader(*sound.Field("echo", "an object"), sound.Where(), sound.FieldPath("echo"),
                         sound.Problems());
  if (!reader.IsObject()) {
    return;
  }
  reader.RejectUnknownFields({"delay", "feedback", "mix"});
  const auto delay = reader.Number("delay");
  const auto feedback = reader.Fraction("feedback");
  const auto mix = reader.Fraction("mix");
  if (delay && feedback && mix) {
    if (*feedback >= 1.0F) {
      reader.Report("feedback", "must be below 1, or the echo never dies away");
      return;
    }
    echo = {*delay, *feedback, *mix};
  }
}

std::optional<SoundRecipe> ReadSound(JsonFieldReader& sounds, std::string_view name) {
  const json* value = sounds.Field(name, "a sound recipe: {\"tones\": [...]}");
  if (value == nullptr) {
    return std::nullopt;
  }
  JsonFieldReader reader(*value, sounds.Where(), sounds.FieldPath(name), sounds.Problems());
  if (!reader.IsObject()) {
    return std::nullopt;
  }
  reader.RejectUnknownFields({"tones", "echo", "peakDb"});
  SoundRecipe sound;
  sound.name = std::string(name);
  const std::size_t before = reader.Problems().size();
  if (const json* tones = reader.Field("tones", "an array of tones")) {
    sound.tones =
        ReadTones(*tones, reader.Where(), reader.FieldPath("tones"), false, reader.Problems());
  }
  ReadEcho(reader, sound.echo);
  if (reader.Has("peakDb")) {
    if (const auto peak = reader.Number("peakDb"); peak && (*peak > -1.0F || *peak < -24.0F)) {
      reader.Report("peakDb", FormatDataNumber(*peak) +
                                  " must be from -24 to -1, so no clip gets near full scale");
    } else if (peak) {
      sound.peakDb = *peak;
    }
  }
  if (reader.Problems().size() != before) {
    return std::nullopt;
  }
  const double seconds = SoundDuration(sound);
  if (seconds < kShortestEffect || seconds > kLongestEffect) {
    reader.Report("tones", "make a sound " + FormatDataNumber(static_cast<float>(seconds)) +
                               " s long (echo included); an effect lasts 0.05 to 1.5 s");
    return std::nullopt;
  }
  return sound;
}

}  // namespace

LoadResult<std::vector<SoundRecipe>> ParseSoundData(std::string_view text,
                                                    std::string_view fileName) {
  LoadResult<std::vector<SoundRecipe>> result;
  std::vector<std::string>& problems = result.problems;
  const std::optional<json> document = ParseJsonDocument(text, fileName, problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, std::string(fileName), "", problems);
  top.RejectUnknownFields({"sounds"});
  const json* soundsValue = top.Field("sounds", "an object with one recipe per effect");
  if (soundsValue == nullptr) {
    return result;
  }
  JsonFieldReader sounds(*soundsValue, std::string(fileName), "sounds", problems);
  if (!sounds.IsObject()) {
    return result;
  }
  std::array<std::string_view, kEffectSlots.size()> names{};
  for (std::size_t i = 0; i < kEffectSlots.size(); ++i) {
    names[i] = kEffectSlots[i].first;
  }
  sounds.RejectUnknownFields(names);
  std::vector<SoundRecipe> recipes;
  for (const std::string_view name : names) {
    if (auto sound = ReadSound(sounds, name)) {
      recipes.push_back(std::move(*sound));
    }
  }
  if (problems.empty()) {
    result.value = std::move(recipes);
  }
  return result;
}

LoadResult<std::vector<SoundRecipe>> LoadSoundData(const std::filesystem::path& file) {
  LoadResult<std::vector<SoundRecipe>> result;
  const std::optional<std::string> text = ReadDataFile(file, result.problems);
  if (!text) {
    return result;
  }
  return ParseSoundData(*text, file.string());
}

}  // namespace skyhop
