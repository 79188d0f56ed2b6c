#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop::music_notation {

// The little notation the music file is written in. A bar has kStepsPerBar steps (sixteenth
// notes in 4/4).
inline constexpr int kStepsPerBar = 16;

// A rhythm is one character a step: "x" a hit, "o" a soft hit, "^" a hit an octave up, "3" and
// "5" the chord's third and fifth, "-" holds the hit before, "." is silence.
struct Hit {
  int step = 0;
  int lengthSteps = 1;
  float velocity = 1.0F;
  int chordTone = 0;  // 0 root, 1 third, 2 fifth, 3 the root an octave up
};
// The hits of one bar, or an explanation of what is wrong.
std::optional<std::vector<Hit>> ParseRhythm(std::string_view rhythm, std::string& error);

// A melody bar is tokens separated by spaces, each an equal share of the bar: a scale degree
// "1" to "7", with "'" for an octave up or "," for one down, "-" to hold, "." for silence.
struct MelodyNote {
  int step = 0;
  int lengthSteps = 1;
  int degree = 0;  // from 0 (the key's root); 7 is the root an octave up
};
std::optional<std::vector<MelodyNote>> ParseMelody(std::string_view bar, std::string& error);

// Semitones of a key name ("C", "F#", "Bb") above C, or nothing.
std::optional<int> KeySemitone(std::string_view key);
// Semitones above the root of a scale degree counted from 0 (7 is an octave up), in "major" or
// "minor"; nothing for another scale name.
std::optional<int> DegreeSemitones(std::string_view scale, int degree);
// Hz of a MIDI note number (69 is A at 440 Hz).
float NoteFrequency(int midiNote);

}  // namespace skyhop::music_notation
