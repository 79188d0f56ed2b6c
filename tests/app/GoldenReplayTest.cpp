// The golden replays: recorded runs played back must print the report lines they printed when
// recorded. A diff here is a change of the game's behaviour; if it is meant, re-record them with
// tools/record-golden-replays.sh and review the new lines.
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace skyhop {
namespace {

const std::string kFolder = std::string(SKYHOP_SOURCE_DIR) + "/tests/data/replays/";

std::string ReadText(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Standard output of `skyhop ARGUMENTS`, and its exit status.
std::pair<std::string, int> RunReplayingSkyhop(const std::string& arguments) {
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
  const auto [output, status] = RunReplayingSkyhop("--replay " + kFolder + name + ".inputs");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, expected) << "the replay " << name << " now plays differently";
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplayTest,
                         testing::Values("completed-level", "shield-run", "human-run",
                                         "revive-game-over", "character-purchase"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

// The expected lines of a golden replay, read as JSON.
std::vector<nlohmann::json> ExpectedLines(const std::string& name) {
  std::istringstream text(ReadText(kFolder + name + ".expected"));
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(text, line);) {
    lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

// A re-recording must still show what each replay is kept for.
TEST(GoldenReplaySetTest, TheReviveReplayDiesTakesTheOfferDiesAgainAndEndsInGameOver) {
  const std::vector<nlohmann::json> lines = ExpectedLines("revive-game-over");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0]["result"], "failed");
  EXPECT_EQ(lines[0]["deaths"], 2);
  EXPECT_EQ(lines[0]["revived"], true);
}

TEST(GoldenReplaySetTest, ThePurchaseReplayBuysACharacterAndPlaysOnWithIt) {
  const std::vector<nlohmann::json> lines = ExpectedLines("character-purchase");
  ASSERT_GE(lines.size(), 7U) << "six levels and the summary";
  const nlohmann::json& first = lines.front();
  const nlohmann::json& lastLevel = lines[lines.size() - 2];
  const nlohmann::json& summary = lines.back();
  EXPECT_NE(lastLevel["character"], first["character"]);
  EXPECT_EQ(summary["unlocked"], 2);
  EXPECT_EQ(summary["levels"], lines.size() - 1);
  // The price left the bank between the fifth level and the last.
  const nlohmann::json& beforeShop = lines[lines.size() - 3];
  EXPECT_LT(summary["bank"].get<int>(),
            beforeShop["bank"].get<int>() + lastLevel["coins"].get<int>());
  EXPECT_EQ(summary["bank"], lastLevel["bank"]);
}

}  // namespace
}  // namespace skyhop
