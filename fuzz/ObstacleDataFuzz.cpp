// An obstacles file of any bytes: problem lines or a size table, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/ObstacleDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)skyhop::ParseObstacleData(skyhop::FuzzText(data, size), "obstacles.json");
  return 0;
}
