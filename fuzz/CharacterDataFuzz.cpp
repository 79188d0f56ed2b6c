// A characters file of any bytes: problem lines or its entries, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/CharacterDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)skyhop::ParseCharacterData(skyhop::FuzzText(data, size), "characters.json");
  return 0;
}
