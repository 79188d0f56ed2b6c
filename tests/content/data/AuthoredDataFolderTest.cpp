#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/data/AuthoredDataFolder.h"
#include "content/data/GameData.h"
#include "engine/core/ExecutableFolder.h"

namespace skyhop {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AuthoredDataFolderTest, IsTheCopyTheBuildPutBesideTheBinaries) {
  EXPECT_EQ(AuthoredDataFolder(), ExecutableFolder() / "data");
}

TEST(AuthoredDataFolderTest, TheCopyMatchesTheSourceFiles) {
  const std::filesystem::path source = std::filesystem::path(SKYHOP_SOURCE_DIR) / "data";
  for (const std::string_view name :
       {GameData::kLevelsFile, GameData::kPlatformsFile, GameData::kObstaclesFile}) {
    const std::string copied = ReadAll(AuthoredDataFolder() / name);
    EXPECT_FALSE(copied.empty()) << name;
    EXPECT_EQ(copied, ReadAll(source / name)) << name;
  }
}

TEST(ExecutableFolderTest, HoldsTheRunningTestBinary) {
  EXPECT_TRUE(std::filesystem::exists(ExecutableFolder() / "skyhop_tests"));
}

}  // namespace
}  // namespace skyhop
