// A platforms file of any bytes: problem lines or a size table, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/PlatformDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)skyhop::ParsePlatformData(skyhop::FuzzText(data, size), "platforms.json");
  return 0;
}
