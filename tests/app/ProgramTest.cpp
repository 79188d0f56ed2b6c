// Runs the real skyhop binary the way a player or a script would.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

Outcome RunSkyhop(const std::string& arguments) {
  const std::string command = std::string(SKYHOP_BINARY) + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return outcome;
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    outcome.output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class ProgramTest : public testing::Test {
 protected:
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("skyhop-program-" + std::to_string(::getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  ~ProgramTest() override { std::filesystem::remove_all(dataDir); }
  std::string Data() const { return "--data-dir " + dataDir.string(); }
};

TEST_F(ProgramTest, RunsHeadlessForTheFramesAskedAndExitsCleanly) {
  const Outcome outcome = RunSkyhop("--headless --frames 30 --seed 1 " + Data());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(ProgramTest, ExportAudioWritesEveryEffectAndTrackAsAWaveFile) {
  const std::filesystem::path folder = dataDir / "sounds";
  const Outcome outcome = RunSkyhop("--export-audio " + folder.string());
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  for (const char* name : {"button", "playerJumped", "unlock", "music_calm", "music_tense"}) {
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 44U) << file;
  }
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files += entry.path().extension() == ".wav" ? 1 : 0;
  }
  EXPECT_EQ(files, 19U);  // fifteen effects and the four tracks of the level bands
}

TEST_F(ProgramTest, ExportAudioIntoAFileNamesTheFolderAndFails) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path blocker = dataDir / "taken";
  {
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    std::fclose(file);
  }
  const Outcome outcome = RunSkyhop("--export-audio " + blocker.string());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("cannot make the folder " + blocker.string()), std::string::npos)
      << outcome.output;
}

TEST_F(ProgramTest, HelpAndVersionExitZero) {
  const Outcome help = RunSkyhop("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  const Outcome version = RunSkyhop("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("skyhop ", 0), 0U) << version.output;
}

TEST_F(ProgramTest, ABadOptionPrintsUsageAndExitsTwo) {
  const Outcome outcome = RunSkyhop("--frames banana");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("--frames takes"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("Usage:"), std::string::npos);
}

TEST_F(ProgramTest, AnAutopilotRunWritesItsLineAndEndsOnItsOwn) {
  const Outcome outcome =
      RunSkyhop("--headless --autoplay --level 2 --seed 5 --report - " + Data());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  // The run sweeps up coins on its way.
  const std::regex line(
      R"(\{"level":2,"seed":5,"result":"completed","coins":[1-9][0-9]*,"frames":[0-9]+,"deaths":0,"revived":false\}\n)");
  EXPECT_TRUE(std::regex_match(outcome.output, line)) << outcome.output;
}

TEST_F(ProgramTest, AnUnknownSceneNamesTheKnownOnes) {
  const Outcome outcome = RunSkyhop("--headless --frames 1 --scene Nowhere " + Data());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("Home"), std::string::npos) << outcome.output;
}

TEST_F(ProgramTest, TerminationBySignalExitsZero) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string dir = dataDir.string();
    execl(SKYHOP_BINARY, SKYHOP_BINARY, "--headless", "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ProgramTest, ALevelStartedFromTheCommandLineStartsWithTheFirstLevelStored) {
  const Outcome outcome = RunSkyhop("--headless --scene Ingame --frames 30 --seed 1 " + Data());
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const KeyValueStore store(dataDir);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL, -1), 1);
}

}  // namespace
}  // namespace skyhop
