// A music file of any bytes: problem lines or its entries, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/MusicDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)skyhop::ParseMusicData(skyhop::FuzzText(data, size), "music.json");
  return 0;
}
