// A levels file of any bytes: problem lines or bands, never a crash. Bands that load are also
// fitted against the shipped platform and obstacle tables, as the game does.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/data/GameData.h"
#include "content/data/GameDataLoader.h"
#include "content/data/LevelDataLoader.h"
#include "content/data/ObstacleDataLoader.h"
#include "content/data/PlatformDataLoader.h"

namespace {

const skyhop::GameData& ShippedTables() {
  static const skyhop::GameData tables = [] {
    const std::filesystem::path folder = SKYHOP_SOURCE_DATA_DIR;
    skyhop::GameData shipped;
    shipped.platformSizes =
        *skyhop::LoadPlatformData(folder / skyhop::GameData::kPlatformsFile).value;
    shipped.obstacleSizes =
        *skyhop::LoadObstacleData(folder / skyhop::GameData::kObstaclesFile).value;
    return shipped;
  }();
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto levels = skyhop::ParseLevelData(skyhop::FuzzText(data, size), "levels.json");
  if (levels.Ok()) {
    skyhop::GameData game = ShippedTables();
    game.levels = std::move(*levels.value);
    (void)skyhop::FindFitProblems(game, "levels.json", "platforms.json");
  }
  return 0;
}
