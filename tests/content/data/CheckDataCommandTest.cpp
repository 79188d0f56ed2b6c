// The game's own binary checking its data: alone with --check-data, and on a normal start.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace skyhop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

struct CheckOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the game's binary in a folder of its own, so the data beside it can be changed.
class CheckDataCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("skyhop-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file(SKYHOP_BINARY, Binary());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Binary() const { return folder_ / "skyhop"; }
  fs::path Data() const { return folder_ / "data"; }

  void CopyShippedData() const {
    fs::copy(fs::path(SKYHOP_SOURCE_DIR) / "data", Data(), fs::copy_options::recursive);
  }

  // Rewrites the copied levels file with `change` applied.
  template <class Change>
  void ChangeLevels(Change change) const {
    nlohmann::json levels = nlohmann::json::parse(ReadFileText(Data() / "levels.json"));
    change(levels);
    std::ofstream(Data() / "levels.json") << levels.dump(2);
  }

  // Runs the copied binary with `arguments`, without a display to open a window on.
  CheckOutcome Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words{Binary().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view variable(*entry);
      if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")) {
        envp.push_back(*entry);
      }
    }
    envp.push_back(nullptr);

    const std::string outFile = (folder_ / "out.txt").string();
    const std::string errFile = (folder_ / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    CheckOutcome outcome;
    if (spawned != 0) {
      ADD_FAILURE() << "could not start " << argv[0];
      return outcome;
    }
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFileText(outFile);
    outcome.err = ReadFileText(errFile);
    return outcome;
  }

  fs::path folder_;
};

TEST_F(CheckDataCommandTest, SoundDataIsReportedOnOneLineAndExitsZero) {
  CopyShippedData();
  const CheckOutcome outcome = Run({"--check-data"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, "skyhop: the data files in " + Data().string() + " are all good\n");
  EXPECT_THAT(outcome.err, IsEmpty());
}

TEST_F(CheckDataCommandTest, EachProblemGetsOneLineOnStderrAndExitsTwo) {
  CopyShippedData();
  ChangeLevels([](nlohmann::json& levels) {
    levels["bands"][3]["platformType"] = "TEAL";
    levels["bands"][5]["shieldItemFrequency"] = 3;
  });
  const CheckOutcome outcome = Run({"--check-data"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_THAT(outcome.out, IsEmpty());
  const std::string file = (Data() / "levels.json").string();
  EXPECT_EQ(outcome.err, "skyhop: " + file +
                             ": bands[3] (levels 10 to 14): platformType \"TEAL\" is not a "
                             "platform look; use GREEN, BLUE, GRAY, RED, YELLOW, WHITE, CYAN, "
                             "PURPLE, PINK or BLACK\n"
                             "skyhop: " +
                             file +
                             ": bands[5] (levels 21 to 27): shieldItemFrequency 3 is outside 0 "
                             "to 1; use a chance from 0 to 1\n");
}

TEST_F(CheckDataCommandTest, NumbersThatWouldStallALevelGetOneOutOfRangeLineEach) {
  CopyShippedData();
  ChangeLevels([](nlohmann::json& levels) {
    levels["bands"][0]["listPlatformConfiguration"][0]["maxPlatformAmount"] = 2000000000;
    levels["bands"][2]["listPlatformConfiguration"][0]["listObstacleAmountConfiguration"][0]
          ["obstacleAmount"] = 1000000;
    levels["bands"][3]["minPlayerMovementSpeed"] = 1e30;
  });
  const CheckOutcome outcome = Run({"--check-data"});
  EXPECT_EQ(outcome.exitCode, 2);
  const std::string file = (Data() / "levels.json").string();
  EXPECT_EQ(outcome.err,
            "skyhop: " + file +
                ": bands[0] (levels 1 to 2): listPlatformConfiguration[0].maxPlatformAmount "
                "2000000000 is out of range; use a whole number from 0 to 200\n"
                "skyhop: " +
                file +
                ": bands[2] (levels 6 to 9): "
                "listPlatformConfiguration[0].listObstacleAmountConfiguration[0].obstacleAmount "
                "1000000 is out of range; use a whole number from 0 to 8\n"
                "skyhop: " +
                file +
                ": bands[3] (levels 10 to 14): minPlayerMovementSpeed 1e+30 is out of range; use "
                "a whole number from -2147483648 to 2147483647\n");
}

TEST_F(CheckDataCommandTest, AnUnknownMusicNameInTheLevelDataIsCaught) {
  CopyShippedData();
  ChangeLevels(
      [](nlohmann::json& levels) { levels["bands"][4]["backgroundMusicClip"] = "music_jazz"; });
  const CheckOutcome outcome = Run({"--check-data"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_THAT(outcome.err, HasSubstr(": bands[4] (levels 15 to 20): backgroundMusicClip "
                                     "\"music_jazz\" is not a track of music.json; use one of "));
  EXPECT_THAT(outcome.err, HasSubstr("\"music_calm\""));
}

TEST_F(CheckDataCommandTest, ANormalStartWithBrokenDataStopsBeforeOpeningAWindow) {
  CopyShippedData();
  fs::remove(Data() / "obstacles.json");
  // Without a display a window could not open at all; the data check must stop the game first.
  const CheckOutcome outcome = Run({"--frames", "1"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.err, "skyhop: " + (Data() / "obstacles.json").string() +
                             ": is missing or not a file; restore it from a fresh copy of the "
                             "game\n");
}

TEST_F(CheckDataCommandTest, WithoutDataBesideItTheBinaryFallsBackToTheSourceTree) {
  const CheckOutcome outcome = Run({"--check-data"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.out, HasSubstr(std::string(SKYHOP_SOURCE_DIR) + "/data are all good"));
}

}  // namespace
}  // namespace skyhop
