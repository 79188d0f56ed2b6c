#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"
#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// One note of a part, on the loop's step grid.
struct NoteEvent {
  int step = 0;              // where it starts
  float lengthSteps = 1.0F;  // how long it is held
  float pitch = 440.0F;      // Hz; the instrument's pitches are multiples of it
  float velocity = 1.0F;     // 0 to 1
};

// One voice of the music: an instrument (tones, as in an effect, relative to each note), its
// notes, its level, its place between the speakers and an echo in steps.
struct MusicPart {
  std::string name;
  std::vector<ToneRecipe> instrument;
  std::vector<NoteEvent> notes;
  float gain = 1.0F;
  float pan = 0.0F;        // -1 left to +1 right
  float echoSteps = 0.0F;  // delay of the echo in steps; 0 for none
  float echoFeedback = 0.0F;
  float echoMix = 0.0F;
};

// A music loop: parts on a grid of `totalSteps` steps at `bpm` beats a minute. The steps fall
// into equal sections, one per letter of `form` in the order the letters first appear, and the
// loop plays the sections as `form` spells them ("AABA": the first section twice, the second,
// the first again), so a long loop holds only its distinct sections.
struct MusicRecipe {
  std::string name;
  float bpm = 120.0F;
  int stepsPerBeat = 4;
  int totalSteps = 128;
  std::vector<MusicPart> parts;
  float peakDb = -1.5F;
  std::string form = "A";

  [[nodiscard]] double SecondsPerStep() const { return 60.0 / bpm / stepsPerBeat; }
  // The distinct letters of the form, in the order they first appear.
  [[nodiscard]] std::string SectionLetters() const {
    std::string letters;
    for (const char letter : form) {
      if (letters.find(letter) == std::string::npos) {
        letters += letter;
      }
    }
    return letters.empty() ? std::string("A") : letters;
  }
  [[nodiscard]] int SectionSteps() const {
    return totalSteps / static_cast<int>(SectionLetters().size());
  }
};

}  // namespace skyhop
