/*
 * Turns the game's recipes into WAV files in one pass that stops at the first failure. ExportAudio
 * makes the folder, then synthesises the sounds and after them the music, handing each clip to
 * Write before the next one is made. Write saves the clip and prints its length and the peak that
 * PeakDb measures. Files written before a failure stay in the folder.
 */
#include "content/sound/AudioExport.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "content/data/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/core/Log.h"

namespace skyhop {

namespace {

double PeakDb(const AudioClip& clip) {
  // Each sample is widened to int before abs, so -32768 gives 32768 instead of overflowing 16
  // bits. A peak of 16384 comes out at about -6.0 dBFS.
  int peak = 0;
  for (const std::int16_t sample : clip.Int16Samples()) {
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  // Silence has a peak of 0, whose logarithm is minus infinity, so it is reported as -120.
  return peak > 0 ? 20.0 * std::log10(peak / 32767.0) : -120.0;
}

bool Write(const AudioClip& clip, const std::filesystem::path& folder, std::ostream& out) {
  const std::filesystem::path file = folder / (clip.Name() + ".wav");
  const std::string error = WriteWavFile(clip, file);
  if (!error.empty()) {
    LogError(error + "; check that the folder can be written");
    return false;
  }
  std::array<char, 160> line{};
  std::snprintf(line.data(), line.size(), "%-40s %6.3f s  peak %5.1f dBFS\n", file.string().c_str(),
                clip.Duration(), PeakDb(clip));
  out << line.data();
  return true;
}

}  // namespace

bool ExportAudio(const GameData& data, const std::filesystem::path& folder, std::ostream& out) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  // A folder that already exists sets no error, so exporting twice into the same place works.
  if (failed) {
    LogError("cannot make the folder " + folder.string() + " (" + failed.message() +
             "); give --export-audio a folder that can be written");
    return false;
  }
  for (const SoundRecipe& sound : data.sounds) {
    if (!Write(*SynthesiseSound(sound), folder, out)) {
      return false;
    }
  }
  for (const MusicRecipe& track : data.music) {
    // Written as heard, every section where the form plays it.
    if (!Write(*AudioClip::LaidOut(SynthesiseMusic(track)), folder, out)) {
      return false;
    }
  }
  return true;
}

}  // namespace skyhop
