// The golden replays: recorded runs played back must print the report lines they printed when
// recorded. A diff here is a change of the game's behaviour; if it is meant, re-record them with
// tools/record-golden-replays.sh and review the new lines.
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace skyhop {
namespace {

const std::string kFolder = std::string(SKYHOP_SOURCE_DIR) + "/tests/data/replays/";

std::string ReadText(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Standard output of `skyhop ARGUMENTS`, and its exit status.
std::pair<std::string, int> RunSkyhop(const std::string& arguments) {
  FILE* pipe = popen((std::string(SKYHOP_BINARY) + " " + arguments + " 2>/dev/null").c_str(), "r");
  std::string output;
  if (pipe == nullptr) {
    return {output, -1};
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

class GoldenReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(GoldenReplayTest, PrintsTheRecordedReport) {
  const std::string name = GetParam();
  const std::string expected = ReadText(kFolder + name + ".expected");
  ASSERT_FALSE(expected.empty()) << "no expected lines for " << name;
  const auto [output, status] = RunSkyhop("--replay " + kFolder + name + ".inputs");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, expected) << "the replay " << name << " now plays differently";
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplayTest,
                         testing::Values("completed-level", "shield-run", "human-run"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace skyhop
