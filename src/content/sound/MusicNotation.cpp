/*
 * Parses the text of rhythms, melody bars, keys and scales into steps, degrees and semitones, and
 * turns note numbers into frequencies. The two bar parsers work alike: they walk the bar from left
 * to right, append a note for each hit or degree, and lengthen the last note on a hold. On bad
 * text they return nothing and fill `error` with a phrase that starts with "has", for the caller
 * to put a subject before. The functions share no state beyond the two scale tables.
 */
#include "content/sound/MusicNotation.h"

#include <array>
#include <cmath>
#include <sstream>

namespace skyhop::music_notation {

namespace {
// Semitones above the root for the scale's seven degrees, which DegreeSemitones indexes from 0.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
}  // namespace

std::optional<std::vector<Hit>> ParseRhythm(std::string_view rhythm, std::string& error) {
  if (rhythm.size() != kStepsPerBar) {
    error = "has " + std::to_string(rhythm.size()) + " steps; a bar has " +
            std::to_string(kStepsPerBar);
    return std::nullopt;
  }
  std::vector<Hit> hits;
  // True while the last hit may still be lengthened. A "-" at the start of the bar or after a "."
  // finds it false and counts as silence, which also keeps hits.back() from being called on an
  // empty list. "x--." gives one hit of 3 steps, while "x.--" gives one of 1 step.
  bool holding = false;
  for (int step = 0; step < kStepsPerBar; ++step) {
    const char c = rhythm[static_cast<std::size_t>(step)];
    Hit hit;
    hit.step = step;
    switch (c) {
      case '.':
        holding = false;
        // Continues the for loop, not the switch, so neither silence nor a hold reaches the
        // push_back below.
        continue;
      case '-':
        if (holding) {
          ++hits.back().lengthSteps;
        }
        continue;
      case 'x':
        break;
      case 'o':
        hit.velocity = 0.55F;
        break;
      case '^':
        hit.chordTone = 3;
        break;
      case '3':
        hit.chordTone = 1;
        break;
      case '5':
        hit.chordTone = 2;
        break;
      default:
        error = std::string("has '") + c + "' at step " + std::to_string(step + 1) +
                "; use x o ^ 3 5 for hits, - to hold, . for silence";
        return std::nullopt;
    }
    hits.push_back(hit);
    holding = true;
  }
  return hits;
}

std::optional<std::vector<MelodyNote>> ParseMelody(std::string_view bar, std::string& error) {
  std::istringstream stream{std::string(bar)};
  std::vector<std::string> tokens;
  for (std::string token; stream >> token;) {
    tokens.push_back(token);
  }
  // The empty test comes first because the remainder would otherwise divide by zero. Three tokens
  // fail, as 16 % 3 is 1.
  if (tokens.empty() || kStepsPerBar % static_cast<int>(tokens.size()) != 0) {
    error = "has " + std::to_string(tokens.size()) + " notes; a bar takes 1, 2, 4, 8 or 16";
    return std::nullopt;
  }
  // Steps per token. "1 - 5' ." has four tokens of 4 steps each: degree 0 at step 0 for 8 steps,
  // then degree 4 + 7 = 11 at step 8 for 4 steps.
  const int share = kStepsPerBar / static_cast<int>(tokens.size());
  std::vector<MelodyNote> notes;
  bool holding = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token == ".") {
      holding = false;
      continue;
    }
    if (token == "-") {
      if (holding) {
        notes.back().lengthSteps += share;
      }
      continue;
    }
    const char digit = token[0];
    int octave = 0;
    bool good = digit >= '1' && digit <= '7';
    // Octave marks add up, so "1''" is two octaves up (degree 14) and "1," is degree -7. Any other
    // character after the digit refuses the whole bar.
    for (std::size_t k = 1; k < token.size() && good; ++k) {
      if (token[k] == '\'') {
        ++octave;
      } else if (token[k] == ',') {
        --octave;
      } else {
        good = false;
      }
    }
    if (!good) {
      error = "has \"" + token + "\"; write a degree 1 to 7 (' up, , down), - or .";
      return std::nullopt;
    }
    notes.push_back({static_cast<int>(i) * share, share, (digit - '1') + 7 * octave});
    holding = true;
  }
  return notes;
}

std::optional<int> KeySemitone(std::string_view key) {
  static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A to G
  if (key.empty() || key.size() > 2 || key[0] < 'A' || key[0] > 'G') {
    return std::nullopt;
  }
  int semitone = kLetters[static_cast<std::size_t>(key[0] - 'A')];
  if (key.size() == 2) {
    if (key[1] == '#') {
      ++semitone;
    } else if (key[1] == 'b') {
      --semitone;
    } else {
      return std::nullopt;
    }
  }
  // Brings the result back into 0 to 11 when an accidental crosses the octave: "Cb" is -1 and
  // becomes 11, "B#" is 12 and becomes 0.
  return (semitone + 12) % 12;
}

std::optional<int> DegreeSemitones(std::string_view scale, int degree) {
  const std::array<int, 7>* steps = scale == "major"   ? &kMajor
                                    : scale == "minor" ? &kMinor
                                                       : nullptr;
  if (steps == nullptr) {
    return std::nullopt;
  }
  // Division rounded down, since C++ rounds towards zero and a negative degree would then index
  // before the table. Degree -1 gives octave -1 and place 6, so in major -12 + 11 = -1 semitone;
  // degree -7 gives octave -1 and place 0, so -12.
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int inOctave = degree - 7 * octave;
  return 12 * octave + (*steps)[static_cast<std::size_t>(inOctave)];
}

// Equal temperament, where 12 semitones double the frequency: note 81 is 880 Hz.
float NoteFrequency(int midiNote) {
  return 440.0F * std::exp2(static_cast<float>(midiNote - 69) / 12.0F);
}

}  // namespace skyhop::music_notation
