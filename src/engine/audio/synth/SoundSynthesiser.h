#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/synth/SoundRecipe.h"

namespace skyhop {

class AudioClip;

// Makes a finished effect clip (mono, 16-bit, kSynthSampleRate) from its recipe: the tones
// mixed, the echo, then the offset taken out, the edges faded and the peak set. The same recipe
// always gives the same samples.
std::shared_ptr<const AudioClip> SynthesiseSound(const SoundRecipe& sound);

// How long the finished clip of `sound` will be, in seconds, its echo included.
double SoundDuration(const SoundRecipe& sound);
// Sample frames of the finished clip of `sound`, found without making it.
std::size_t SoundFrameCount(const SoundRecipe& sound);

// The parts of a finished effect's length: the frames of its layers together, how many
// repeats its echo has and how many frames apart they are.
std::size_t DryFrameCount(const SoundRecipe& sound);
int EchoCount(const EchoSettings& echo);
std::size_t EchoStepFrames(const SoundRecipe& sound);

// A seed for the noise of a named sound's layer: the same name gives the same noise.
std::uint32_t NoiseSeed(std::string_view name, std::size_t layer);

}  // namespace skyhop
