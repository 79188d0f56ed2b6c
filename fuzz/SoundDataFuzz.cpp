// A sounds file of any bytes: problem lines or its entries, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/SoundDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)skyhop::ParseSoundData(skyhop::FuzzText(data, size), "sounds.json");
  return 0;
}
