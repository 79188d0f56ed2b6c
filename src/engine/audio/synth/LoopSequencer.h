#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/synth/MusicRecipe.h"

namespace skyhop {

class AudioClip;

// Plays a music loop's parts off their step grid into one stereo clip (16-bit,
// kSynthSampleRate) that loops without a seam: each section is made once, and whatever rings on
// past a section's end (a held note, an echo) is heard where it would be when the loop plays
// on (see MusicSynthesis); the clip's play order spells the form. All the steps of a
// MusicSynthesis at once. Once `abandon` (when given) reads true, it stops between notes and
// gives null.
std::shared_ptr<const AudioClip> SynthesiseMusic(const MusicRecipe& music,
                                                 const std::atomic<bool>* abandon = nullptr);

// Sample frames of one pass of the loop, as heard (every section of the form).
std::size_t MusicFrameCount(const MusicRecipe& music);
// Sample frames of one section.
std::size_t SectionFrameCount(const MusicRecipe& music);

}  // namespace skyhop
