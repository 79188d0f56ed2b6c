#pragma once

namespace skyhop {

// Every synthesised clip runs at this rate.
inline constexpr int kSynthSampleRate = 44100;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

enum class FilterKind { None, LowPass, HighPass, BandPass };

// A resonant filter whose cutoff glides exponentially from `cutoffFrom` to `cutoffTo` over the
// tone.
struct FilterSettings {
  FilterKind kind = FilterKind::None;
  float cutoffFrom = 1000.0F;  // Hz
  float cutoffTo = 1000.0F;    // Hz
  float resonance = 0.707F;    // Q; 0.707 is flat, higher rings
};

// One layer of a sound: an oscillator or noise with a pitch glide, an envelope, optional
// vibrato, tremolo, detuned twin, crackle and filter. In an effect the times and pitches are
// absolute; in an instrument `start` and `length` count from the note, `length` 0 means "as
// long as the note", and the pitches are multiples of the note's pitch.
struct ToneRecipe {
  Waveform waveform = Waveform::Sine;
  float start = 0.0F;        // seconds
  float length = 0.1F;       // seconds, the release included
  float pitchFrom = 440.0F;  // Hz (or a multiple of the note's pitch)
  float pitchTo = 440.0F;    // glides exponentially to this by the end
  float attack = 0.003F;     // seconds to full level; a soft start keeps clicks away
  float decay = 0.0F;        // time constant of the fall toward `sustain`; 0 holds full level
  float sustain = 0.0F;      // level the decay falls toward, 0 to 1
  float release = 0.008F;    // seconds of fade at the end, so it never stops on a click
  float gain = 1.0F;
  float pulseWidth = 0.5F;    // duty of the square wave
  float vibratoRate = 0.0F;   // Hz
  float vibratoDepth = 0.0F;  // semitones
  float tremoloRate = 0.0F;   // Hz; a shimmer
  float tremoloDepth = 0.0F;  // 0 to 1
  float detune = 0.0F;        // cents of a second oscillator beside the first; 0 for none
  float grainRate = 0.0F;     // crackle: random grains a second; 0 sounds continuously
  FilterSettings filter;
};

}  // namespace skyhop
