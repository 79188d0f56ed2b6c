#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/data/DataChecksum.h"

namespace skyhop {
namespace {

class DataChecksumTest : public testing::Test {
 protected:
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skyhop-checksum-" + std::to_string(::getpid()));
  DataChecksumTest() { std::filesystem::create_directories(folder / "sub"); }
  ~DataChecksumTest() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::trunc | std::ios::binary) << text;
  }
};

TEST_F(DataChecksumTest, ChangesWithAnyByteOrNameAndOnlyThen) {
  Write("levels.json", "{\"bands\":[]}");
  Write("sub/platforms.json", "{}");
  const std::string first = DataChecksum(folder);
  EXPECT_EQ(first.size(), 16U);
  EXPECT_EQ(DataChecksum(folder), first);

  Write("levels.json", "{\"bands\":[1]}");
  const std::string edited = DataChecksum(folder);
  EXPECT_NE(edited, first);

  // The same bytes under another name are other data.
  std::filesystem::rename(folder / "sub/platforms.json", folder / "sub/obstacles.json");
  const std::string renamed = DataChecksum(folder);
  EXPECT_NE(renamed, edited);
  // Moving bytes from one file's end to the next file's start is a change too.
  Write("levels.json", "{\"bands\":[1]");
  Write("sub/obstacles.json", "}{}");
  EXPECT_NE(DataChecksum(folder), renamed);
}

}  // namespace
}  // namespace skyhop
