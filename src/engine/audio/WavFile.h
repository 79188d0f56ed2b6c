#pragma once

#include <filesystem>
#include <string>

namespace skyhop {

class AudioClip;

// Writes `clip` as a 16-bit PCM WAV file, for people who tune sounds in their own tools. Empty
// on success, else what went wrong, in words.
std::string WriteWavFile(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace skyhop
