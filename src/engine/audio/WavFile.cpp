/*
 * Builds a whole WAV image in memory, a 44-byte header followed by the samples, and writes it out
 * in one go. The Put helpers append to the byte vector, so the order of the calls is the file
 * layout. Float samples are clamped and converted to 16-bit first, and a failed open or write
 * comes back as text.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace skyhop {

namespace {

// Shifts the lowest byte out first, whatever the host's byte order: 44100 (0xAC44) becomes 44 AC
// 00 00.
void PutU32(std::vector<char>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU));
  }
}

void PutU16(std::vector<char>& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFFU));
  out.push_back(static_cast<char>((value >> 8U) & 0xFFU));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::string WriteWavFile(const AudioClip& clip, const std::filesystem::path& file) {
  std::vector<std::int16_t> samples(clip.Int16Samples().begin(), clip.Int16Samples().end());
  if (clip.IsFloat()) {
    for (const float sample : clip.FloatSamples()) {
      samples.push_back(
          static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F)));
    }
  }
  const auto channels = static_cast<std::uint16_t>(clip.Channels());
  const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data header,
  // then the samples.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, channels);
  PutU32(bytes, rate);
  PutU32(bytes, rate * channels * 2U);
  PutU16(bytes, static_cast<std::uint16_t>(channels * 2U));
  PutU16(bytes, 16);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (const std::int16_t sample : samples) {
    PutU16(bytes, static_cast<std::uint16_t>(sample));
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    return "cannot create " + file.string();
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late write failure shows in the check below.
  out.close();
  if (!out) {
    return "cannot write " + file.string() + " (is the disk full?)";
  }
  return {};
}

}  // namespace skyhop
