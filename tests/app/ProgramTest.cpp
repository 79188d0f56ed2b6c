// Runs the real skyhop binary the way a player or a script would.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/data/GameData.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"
#include "engine/store/Unprivileged.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/XvfbDisplay.h"
extern char** environ;

namespace skyhop {
namespace {

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// `environment` goes before the command, as the shell reads it: NAME=value pairs.
Outcome RunSkyhop(const std::string& arguments, const std::string& environment = "") {
  const std::string command =
      environment + " " + std::string(SKYHOP_BINARY) + " " + arguments + " 2>&1";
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
  // A track is written as heard: every section where its form plays it, 16-bit stereo.
  for (const MusicRecipe& track : testing_support::GameHarness::Data().music) {
    EXPECT_EQ(std::filesystem::file_size(folder / (track.name + ".wav")),
              44U + 4U * MusicFrameCount(track))
        << track.name;
  }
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

// The browser's address asks for the run of the same line as a headless one; a window's frames
// take what they take, and at a fixed step each still counts 1/60 s, so the line is the same.
TEST_F(ProgramTest, AWindowedRunAtAFixedStepPrintsTheHeadlessRunsLine) {
  const std::string run = "--autoplay --level 1 --seed 11 --report - --mute ";
  const Outcome headless = RunSkyhop("--headless " + run + Data());
  ASSERT_EQ(headless.status, 0) << headless.output;
  std::filesystem::remove_all(dataDir);
  const testing_support::XvfbDisplay display(std::chrono::seconds(240));
  ASSERT_TRUE(display.Ok()) << display.Error();
  // A sanitizer build of the game cannot tell the GL driver's memory, unloaded at exit, from
  // a leak (the tests pin the driver; the game has no reason to).
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  const std::string noLeakCheck = std::string("ASAN_OPTIONS='") +
                                  (asanOptions != nullptr ? std::string(asanOptions) + ":" : "") +
                                  "detect_leaks=0'";
  const Outcome windowed = RunSkyhop("--fixed-step " + run + Data(), noLeakCheck);
  EXPECT_EQ(windowed.status, 0) << windowed.output;
  EXPECT_EQ(windowed.output, headless.output);
}

TEST_F(ProgramTest, FrameStatsSumUpAnAutopilotRun) {
  const std::filesystem::path stats = dataDir / "frames.json";
  std::filesystem::create_directories(dataDir);
  const Outcome outcome = RunSkyhop("--headless --autoplay --level 1 --seed 3 --frame-stats " +
                                    stats.string() + " " + Data());
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  std::ifstream in(stats);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex summary(
      R"(\{"frames":[1-9][0-9]*,"median_ms":[0-9.]+,"p99_ms":[0-9.]+,"max_ms":[0-9.]+,"slowest":\[\{"frame":[0-9]+,"ms":[0-9.]+,"work":\[.*\]\}.*\]\}\n)");
  EXPECT_TRUE(std::regex_match(text, summary)) << text;
}

// A session through the menus notes its memory and pools once a level, and the save it leaves
// is checked and read back by the game itself.
TEST_F(ProgramTest, ASessionWritesItsSoakLinesAndCheckSaveReadsTheProgressItLeft) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path stats = dataDir / "soak.jsonl";
  const Outcome played = RunSkyhop("--headless --autoplay --levels 2 --seed 5 --soak-stats " +
                                   stats.string() + " " + Data());
  ASSERT_EQ(played.status, 0) << played.output;
  std::ifstream in(stats);
  const std::string lines{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex soak(
      R"((\{"level":[12],"rss_kb":[1-9][0-9]*,"components":[1-9][0-9]*,"kept_components":[1-9][0-9]*,"pooled":[1-9][0-9]*,"pools":\{"platforms":[1-9][0-9]*,.*\}\}\n){2})");
  EXPECT_TRUE(std::regex_match(lines, soak)) << lines;

  const Outcome checked = RunSkyhop("--check-save " + Data());
  EXPECT_EQ(checked.status, 0) << checked.output;
  const std::regex summary(
      R"(\{"save":"intact","level":[23],"bank":[1-9][0-9]*,"unlocked":\["[^"]+"\],"spent":0,)"
      R"("sound":true,"music":true,"quickSwipe":false\}\n)");
  EXPECT_TRUE(std::regex_match(checked.output, summary)) << checked.output;
}

TEST_F(ProgramTest, CheckSaveNamesADamagedSaveFailsAndLeavesItAlone) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path save = dataDir / KeyValueStore::kFileName;
  std::ofstream(save) << "this is no save file";
  const Outcome checked = RunSkyhop("--check-save " + Data());
  EXPECT_EQ(checked.status, 1) << checked.output;
  EXPECT_NE(checked.output.find("\"save\":\"damaged\""), std::string::npos) << checked.output;
  EXPECT_NE(checked.output.find(save.string() + " is damaged"), std::string::npos)
      << checked.output;
  std::ostringstream kept;
  kept << std::ifstream(save).rdbuf();
  EXPECT_EQ(kept.str(), "this is no save file");
}

TEST(ProgramCheckSaveTest, AFolderItCannotSearchIsUnreadableNotNone) {
  const testing_support::TempFolder temp;
  std::filesystem::permissions(
      temp.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  const std::filesystem::path saves = temp.Path() / "saves";
  { KeyValueStore(saves).SetInt(StoreKeys::PPK_SAVED_LEVEL, 7); }
  std::filesystem::permissions(saves, std::filesystem::perms::owner_read);
  const testing_support::UnprivilegedRun run =
      testing_support::RunUnprivileged(saves / KeyValueStore::kFileName, [&saves] {
        const Outcome checked = RunSkyhop("--check-save --data-dir " + saves.string());
        return std::to_string(checked.status) + "\n" + checked.output;
      });
  std::filesystem::permissions(saves, std::filesystem::perms::owner_all);
  if (!run.skipReason.empty()) {
    GTEST_SKIP() << run.skipReason;
  }
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  EXPECT_TRUE(run.report.starts_with("1\n")) << run.report;
  EXPECT_NE(run.report.find("{\"save\":\"unreadable\""), std::string::npos) << run.report;
  EXPECT_NE(run.report.find((saves / KeyValueStore::kFileName).string() + " cannot be reached"),
            std::string::npos)
      << run.report;
}

// A recording replays to the report its run printed; one made from other data is refused.
TEST_F(ProgramTest, ARecordedRunReplaysToTheSameReport) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path inputs = dataDir / "run.inputs";
  const Outcome recorded = RunSkyhop(
      "--headless --autoplay --autoplay-skill human --level 3 "
      "--seed 11 --report - --record " +
      inputs.string() + " " + Data());
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const Outcome replayed = RunSkyhop("--replay " + inputs.string());
  EXPECT_EQ(replayed.status, 0);
  EXPECT_EQ(replayed.output, recorded.output);

  std::ifstream in(inputs);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t data = text.find("set data ");
  ASSERT_NE(data, std::string::npos);
  text.replace(data + 9, 16, "0123456789abcdef");
  std::ofstream(inputs, std::ios::trunc) << text;
  const Outcome refused = RunSkyhop("--replay " + inputs.string());
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("recorded with other data files (checksum 0123456789abcdef"),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(refused.output.find("\"result\""), std::string::npos) << "it must not play";
}

// A game through the menus stopped before its last level still ends in its summary, and its
// recording replays to the same lines.
TEST_F(ProgramTest, AGameThroughTheMenusCutShortReplaysToTheSameLines) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path inputs = dataDir / "flow.inputs";
  const Outcome recorded =
      RunSkyhop("--headless --autoplay --levels 3 --seed 3 --frames 4000 " +
                std::string("--report - --record ") + inputs.string() + " " + Data());
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  EXPECT_NE(recorded.output.find("{\"levels\":1,\"completed\":1,"), std::string::npos)
      << recorded.output;
  const Outcome replayed = RunSkyhop("--replay " + inputs.string());
  EXPECT_EQ(replayed.status, 0);
  EXPECT_EQ(replayed.output, recorded.output);
}

// A replay starts from an empty save, so a run recorded over progress would play otherwise.
TEST_F(ProgramTest, ARecordingOverASaveWithProgressIsRefusedOnReplay) {
  ASSERT_EQ(RunSkyhop("--headless --scene Ingame --frames 30 --seed 1 " + Data()).status, 0);
  const std::filesystem::path inputs = dataDir / "run.inputs";
  const Outcome recorded = RunSkyhop("--headless --scene Ingame --frames 30 --seed 1 --record " +
                                     inputs.string() + " " + Data());
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  EXPECT_NE(recorded.output.find("the recording will not replay"), std::string::npos)
      << recorded.output;
  const Outcome refused = RunSkyhop("--replay " + inputs.string());
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "skyhop: the replay " + inputs.string() +
                                " was recorded over a save that already held progress, and a "
                                "replay starts from an empty save, so it would play a different "
                                "run: record it again with an empty --data-dir\n");
}

// A way a recording gets damaged, and what the refusal says of it.
struct DamagedReplay {
  const char* name;
  std::string (*damage)(const std::string& whole);
  const char* why;  // within the brackets of the refusal
};

void PrintTo(const DamagedReplay& damaged, std::ostream* out) {
  *out << damaged.name;
}

class DamagedReplayTest : public testing::TestWithParam<DamagedReplay> {
 protected:
  testing_support::TempFolder temp_;
};

TEST_P(DamagedReplayTest, SaysSoInOneLineAndPlaysNothing) {
  const std::filesystem::path inputs = temp_.Path() / "damaged.inputs";
  std::ifstream in(std::string(SKYHOP_SOURCE_DIR) +
                   "/tests/data/replays/character-purchase.inputs");
  const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(whole.size(), 100U);
  std::ofstream(inputs, std::ios::trunc) << GetParam().damage(whole);
  const Outcome refused = RunSkyhop("--replay " + inputs.string());
  EXPECT_EQ(refused.status, 2);
  const std::string& line = refused.output;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  EXPECT_EQ(line.rfind("skyhop: the replay " + inputs.string() + " is damaged (", 0), 0U) << line;
  EXPECT_NE(line.find(GetParam().why), std::string::npos) << line;
  EXPECT_TRUE(line.ends_with("); record it again with --record\n")) << line;
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedReplayTest,
                         testing::Values(
                             // Cut at the end of a line halfway, as a copy that stopped would be.
                             DamagedReplay{
                                 "CutOff",
                                 [](const std::string& whole) {
                                   const std::size_t half = whole.find('\n', whole.size() / 2) + 1;
                                   return whole.substr(0, half);
                                 },
                                 "the recording stops before its \"end\" line; it was cut off"},
                             DamagedReplay{"LevelsNotANumber",
                                           [](const std::string& whole) {
                                             std::string text = whole;
                                             text.replace(text.find("set levels 6"), 12,
                                                          "set levels six");
                                             return text;
                                           },
                                           "its levels is not a whole number, 1 or more"}),
                         [](const testing::TestParamInfo<DamagedReplay>& param) {
                           return std::string(param.param.name);
                         });

// A replay that cannot be read at all, and what the refusal says of it.
struct UnreadableReplay {
  const char* name;
  const char* file;  // within the test's temporary folder, which holds a folder "kept"
  const char* why;
};

void PrintTo(const UnreadableReplay& unreadable, std::ostream* out) {
  *out << unreadable.name;
}

class UnreadableReplayTest : public testing::TestWithParam<UnreadableReplay> {
 protected:
  testing_support::TempFolder temp_;
};

TEST_P(UnreadableReplayTest, SaysSoInOneLineAndExitsTwo) {
  std::filesystem::create_directories(temp_.Path() / "kept");
  const std::filesystem::path file = temp_.Path() / GetParam().file;
  const Outcome refused = RunSkyhop("--replay " + file.string());
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_EQ(refused.output, "skyhop: cannot read the replay " + file.string() + GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnreadableReplayTest,
    testing::Values(UnreadableReplay{"Missing", "missing.inputs", "; check the file name\n"},
                    UnreadableReplay{
                        "AFolder", "kept",
                        ": it is a folder; give --replay a file made with --record\n"}),
    [](const testing::TestParamInfo<UnreadableReplay>& param) {
      return std::string(param.param.name);
    });

TEST_F(ProgramTest, AnUnknownSceneNamesTheKnownOnes) {
  const Outcome outcome = RunSkyhop("--headless --frames 1 --scene Nowhere " + Data());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("Home"), std::string::npos) << outcome.output;
}

// Each way a stop is asked for: a kill, Ctrl+C, the terminal closing under the game.
class StopBySignalTest : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(StopBySignalTest, SavesAndExitsZero) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string dir = dataDir.string();
    execl(SKYHOP_BINARY, SKYHOP_BINARY, "--headless", "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // A signal before main has blocked it ends the process the default way, so wait until the
  // game shows it is running (its save appears); a fixed wait was too short for a slow build.
  const auto saveOpened = [this] {
    std::error_code error;
    return std::filesystem::exists(dataDir, error) && !std::filesystem::is_empty(dataDir, error);
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!saveOpened() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(saveOpened()) << "the game never opened its save";
  // The save opens before the first scene is built, which under the sanitizers on two busy cores
  // can outlast the 3 s a stop waits for a frame; this test is about a stop between frames.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_EQ(kill(child, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopBySignalTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

TEST_F(ProgramTest, ALevelStartedFromTheCommandLineStartsWithTheFirstLevelStored) {
  const Outcome outcome = RunSkyhop("--headless --scene Ingame --frames 30 --seed 1 " + Data());
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const KeyValueStore store(dataDir);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL, -1), 1);
}

// The exit status of a child within `limit`, or -1 after killing it when it is still running.
int WaitForExit(pid_t child, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProgramTest, ASignalSentBeforeTheGameIsUnderwayStillEndsInASaveAndStatusZero) {
  // Started with SIGTERM held back, the signal is sure to be waiting when main begins, as one
  // sent in the first milliseconds is.
  const std::string dir = dataDir.string();
  std::vector<std::string> words = {SKYHOP_BINARY, "--headless", "--data-dir", dir};
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGTERM);
  posix_spawnattr_setsigmask(&attributes, &held);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t child = -1;
  const int spawned =
      posix_spawn(&child, SKYHOP_BINARY, nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  ASSERT_EQ(spawned, 0);
  ASSERT_EQ(kill(child, SIGTERM), 0);
  EXPECT_EQ(WaitForExit(child, std::chrono::seconds(30)), 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "save.db"));
}

struct RefusedCase {
  const char* name;
  const char* arguments;  // "REPORT" stands for a report file that already holds a line
  const char* says = "";  // part of what the refusal prints, "REPORT" standing for the same
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedCommandLineTest : public ProgramTest,
                               public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCommandLineTest, ExitsTwoBeforeTouchingTheSaveOrTheReport) {
  const std::filesystem::path report =
      std::filesystem::temp_directory_path() /
      ("skyhop-report-" + std::to_string(::getpid()) + "-" + GetParam().name + ".txt");
  std::ofstream(report) << "an earlier report\n";
  const auto withReport = [&](std::string text) {
    if (const std::size_t at = text.find("REPORT"); at != std::string::npos) {
      text.replace(at, 6, report.string());
    }
    return text;
  };
  const Outcome outcome =
      RunSkyhop("--headless --frames 1 " + Data() + " " + withReport(GetParam().arguments));
  EXPECT_EQ(outcome.status, 2) << outcome.output;
  EXPECT_NE(outcome.output.find(withReport(GetParam().says)), std::string::npos) << outcome.output;
  EXPECT_FALSE(std::filesystem::exists(dataDir)) << "the save folder was created";
  std::ostringstream kept;
  kept << std::ifstream(report).rdbuf();
  EXPECT_EQ(kept.str(), "an earlier report\n");
  std::filesystem::remove(report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLineTest,
    testing::Values(RefusedCase{"UnknownScene", "--scene Nowhere"},
                    RefusedCase{"BadValueAfterAReport", "--fly-through --report REPORT --level 0"},
                    // Files written at exit: a bad place is found before the session, not after.
                    RefusedCase{"FrameStatsInAMissingFolder",
                                "--frame-stats /nonexistent-skyhop-folder/frames.json",
                                "skyhop: cannot write the frame times to "
                                "/nonexistent-skyhop-folder/frames.json (the folder "
                                "/nonexistent-skyhop-folder does not exist); give --frame-stats a "
                                "file in a folder that exists and is writable\n"},
                    RefusedCase{"FrameStatsOntoAFolder", "--frame-stats /",
                                "cannot write the frame times to / (it is a folder)"},
                    RefusedCase{"ScreenshotInAMissingFolder",
                                "--screenshot /nonexistent-skyhop-folder/last.png",
                                "cannot write the screenshot to "
                                "/nonexistent-skyhop-folder/last.png (the folder "
                                "/nonexistent-skyhop-folder does not exist); give --screenshot"},
                    RefusedCase{"ScreenshotUnderAFile", "--screenshot REPORT/last.png",
                                "(REPORT is not a folder)"},
                    RefusedCase{"RecordingInAMissingFolder",
                                "--record /nonexistent-skyhop-folder/run.inputs",
                                "cannot write the recording to /nonexistent-skyhop-folder/"
                                "run.inputs (the folder /nonexistent-skyhop-folder does not "
                                "exist); give --record"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
