// The windowed backend on a real (private, virtual) X display.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/platform/WindowBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "support/ChildProcess.h"
#include "support/LeakChecking.h"
#include "support/WindowedTestEngine.h"
#include "support/XvfbDisplay.h"

extern char** environ;  // NOLINT: the process environment, handed to the child

namespace skyhop {
namespace {

using testing_support::WindowedTestEngine;

// Width and height from a PNG file's header; nothing when it is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
    return std::nullopt;
  }
  constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) {
    return std::nullopt;
  }
  const auto word = [&](std::size_t at) {
    return static_cast<int>((std::uint32_t{head[at]} << 24U) |
                            (std::uint32_t{head[at + 1]} << 16U) |
                            (std::uint32_t{head[at + 2]} << 8U) | std::uint32_t{head[at + 3]});
  };
  return std::make_pair(word(16), word(20));
}

class WindowTempFolder {
 public:
  WindowTempFolder() : path_(std::filesystem::path(testing::TempDir()) / UniqueName()) {
    std::filesystem::create_directories(path_);
  }
  ~WindowTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  static std::string UniqueName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string("skyhop-") + test->test_suite_name() + "-" + test->name() + "-" +
           std::to_string(::getpid());
  }
  std::filesystem::path path_;
};

// A silent 200 x 300 window that keeps its place in the save under `dataDir`.
EngineConfig RememberingWindow(const std::filesystem::path& dataDir) {
  EngineConfig config;
  config.headless = false;
  config.mute = true;
  config.dataDir = dataDir;
  config.windowWidth = 200;
  config.windowHeight = 300;
  config.restoreWindowPlacement = true;
  return config;
}

TEST(WindowBackendTest, ScreenSizeIsTheDrawableSizeOfTheWindow) {
  WindowedTestEngine window(200, 300);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.GetEngine().RunFrame();
  EXPECT_EQ(window.GetEngine().GetScreen().width, window.Window().DrawableWidth());
  EXPECT_EQ(window.GetEngine().GetScreen().height, window.Window().DrawableHeight());
  EXPECT_EQ(window.Window().DrawableWidth(), 200);
  EXPECT_EQ(window.Window().DrawableHeight(), 300);
}

TEST(WindowBackendTest, WindowWithoutAWindowManagerKeepsRunningFrames) {
  WindowedTestEngine window(120, 160);
  ASSERT_TRUE(window.Ok()) << window.Error();
  EXPECT_EQ(window.GetEngine().Run(5), 5);
  EXPECT_FALSE(window.Window().IsSuspended());
}

TEST(WindowBackendTest, SavesTheDrawnFrameAsPng) {
  WindowedTestEngine window(120, 160);
  ASSERT_TRUE(window.Ok()) << window.Error();
  const WindowTempFolder folder;
  const std::filesystem::path file = folder.Path() / "shots" / "frame.png";
  EXPECT_FALSE(window.GetEngine().SaveScreenshot(file));  // nothing drawn yet
  window.GetEngine().RunFrame();
  ASSERT_TRUE(window.GetEngine().SaveScreenshot(file));
  EXPECT_EQ(PngSize(file), std::make_pair(120, 160));
}

TEST(WindowBackendTest, ScreenshotOptionOfTheGameWritesTheLastFrame) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  const WindowTempFolder folder;
  const std::filesystem::path file = folder.Path() / "last.png";
  // A sanitizer build of the game cannot tell the GL driver's memory, unloaded at exit, from
  // a leak (the tests pin the driver; the game has no reason to).
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  const std::string noLeakCheck = std::string("ASAN_OPTIONS=") +
                                  (asanOptions != nullptr ? std::string(asanOptions) + ":" : "") +
                                  "detect_leaks=0";
  const int exitCode = testing_support::RunProgram(
      {SKYHOP_BINARY, "--frames", "3", "--mute", "--seed", "5", "--data-dir",
       (folder.Path() / "data").string(), "--screenshot", file.string()},
      {noLeakCheck});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(PngSize(file), std::make_pair(540, 960));
}

// F11 into full screen and out again, with this many frames between the two presses.
class FullScreenAndBackTest : public testing::TestWithParam<int> {};

TEST_P(FullScreenAndBackTest, LeavesTheWindowAndItsRememberedSizeAsTheyWere) {
  WindowedTestEngine window(200, 300);
  ASSERT_TRUE(window.Ok()) << window.Error();
  window.GetEngine().Run(2);
  window.Window().SwitchFullscreen();
  window.GetEngine().Run(GetParam());
  window.Window().SwitchFullscreen();
  window.GetEngine().Run(5);
  const std::optional<WindowPlacement> placement = window.GetEngine().GetBackend().Placement();
  ASSERT_TRUE(placement.has_value());
  EXPECT_FALSE(placement->fullscreen);
  EXPECT_EQ(placement->width, 200);
  EXPECT_EQ(placement->height, 300);
  EXPECT_EQ(window.Window().DrawableWidth(), 200);
  EXPECT_EQ(window.Window().DrawableHeight(), 300);
}

INSTANTIATE_TEST_SUITE_P(Presses, FullScreenAndBackTest, testing::Values(0, 1, 10),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::to_string(param.param) + "FramesApart";
                         });

// A slow frame counts as the time it took, unless the window was opened with a fixed step
// (pictures of timed screens), when every frame counts 1/60 s like a headless one.
class FrameStepTest : public testing::TestWithParam<bool> {};

TEST_P(FrameStepTest, ASlowFrameCountsItsTimeUnlessTheStepIsFixed) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  testing_support::PinSoftwareGlDriver();
  EngineConfig config;
  config.headless = false;
  config.mute = true;
  config.windowWidth = 120;
  config.windowHeight = 160;
  config.fixedStep = GetParam();
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  ASSERT_NE(window, nullptr);
  (void)window->NextFrameDelta(60);
  window->EndFrame(60);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double delta = window->NextFrameDelta(60);
  if (GetParam()) {
    EXPECT_EQ(delta, 1.0 / 60.0);
  } else {
    EXPECT_GE(delta, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(Step, FrameStepTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Fixed") : std::string("Measured");
                         });

// A browser runs no frame while its page is hidden, so the hiding and the showing come in one
// pump of the events: the run still counts the time away (the pause and its countdown follow).
TEST(WindowBackendTest, HiddenAndShownBetweenTwoFramesStillCountsAsTimeAway) {
  WindowedTestEngine window(120, 160);
  ASSERT_TRUE(window.Ok()) << window.Error();
  Engine& engine = window.GetEngine();
  Engine::RunLimit run;
  ASSERT_TRUE(engine.RunTurn(run));
  for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(change);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  ASSERT_TRUE(engine.RunTurn(run));  // the frame that meets both
  EXPECT_FALSE(engine.ReturnedFromSuspension());
  ASSERT_TRUE(engine.RunTurn(run));  // away: no frame runs
  EXPECT_EQ(run.ran, 2);
  ASSERT_TRUE(engine.RunTurn(run));
  EXPECT_TRUE(engine.ReturnedFromSuspension());
  EXPECT_EQ(run.ran, 3);
}

// A browser's run that must print a headless run's report: however long its frames take (one
// sleeps 50 ms here), each is 1/60 s of game time, as headless.
TEST(WindowBackendTest, AtAFixedStepEveryFrameIsOneSixtiethOfASecond) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  testing_support::PinSoftwareGlDriver();
  EngineConfig config = RememberingWindow({});
  config.fixedStep = true;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  ASSERT_NE(window, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(window->NextFrameDelta(60), 1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The player moves and resizes the window, quits, and starts again: it comes back as it was.
TEST(WindowBackendTest, PlacementIsRememberedBetweenStarts) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  testing_support::PinSoftwareGlDriver();
  const WindowTempFolder folder;
  const EngineConfig config = RememberingWindow(folder.Path());
  const WindowPlacement moved{40, 30, 260, 340, false};
  {
    std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
    ASSERT_NE(window, nullptr);
    Engine engine(config, std::move(window));
    engine.GetBackend().ApplyPlacement(moved);
    engine.Run(3);
    ASSERT_EQ(engine.GetBackend().Placement(), moved);
  }
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  ASSERT_NE(window, nullptr);
  Engine engine(config, std::move(window));
  engine.Run(2);
  EXPECT_EQ(engine.GetBackend().Placement(), moved);
  EXPECT_EQ(engine.GetScreen().width, 260);
}

// A save edited by hand or damaged holds a place near the end of the integers: the window still
// opens on the display, and what is saved at exit is a place it really had.
TEST(WindowBackendTest, APlaceSavedBeyondTheDesktopIsNeverSavedBackWrapped) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  testing_support::PinSoftwareGlDriver();
  const WindowTempFolder folder;
  {
    KeyValueStore store(folder.Path());
    store.SetInt("skyhop.window.x", 2147483600);
    store.SetInt("skyhop.window.y", 10);
    store.SetInt("skyhop.window.width", 200);
    store.SetInt("skyhop.window.height", 300);
    store.Save();
  }
  const EngineConfig config = RememberingWindow(folder.Path());
  {
    std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
    ASSERT_NE(window, nullptr);
    Engine engine(config, std::move(window));
    engine.Run(3);
  }
  const KeyValueStore store(folder.Path());
  const int x = store.GetInt("skyhop.window.x", -1);
  const int y = store.GetInt("skyhop.window.y", -1);
  // On the private display, which is 1280 points wide.
  EXPECT_GE(x, 0);
  EXPECT_LE(x + 200, 1280);
  EXPECT_GE(y, 0);
  EXPECT_EQ(store.GetInt("skyhop.window.width"), 200);
}

// The terminal the game was started from is closed under it: the window's place is saved as
// on any other stop.
TEST(WindowBackendTest, HangingUpTheTerminalSavesTheWindowsPlace) {
  const testing_support::XvfbDisplay display;
  ASSERT_TRUE(display.Ok()) << display.Error();
  const WindowTempFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  std::vector<std::string> words = {SKYHOP_BINARY, "--mute",     "--seed",
                                    "5",           "--data-dir", data.string()};
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  // As for the screenshot above: the GL driver unloaded at exit is no leak of the game's.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  std::string noLeakCheck = std::string("ASAN_OPTIONS=") +
                            (asanOptions != nullptr ? std::string(asanOptions) + ":" : "") +
                            "detect_leaks=0";
  std::vector<char*> envp = {noLeakCheck.data()};
  for (char** inherited = environ; *inherited != nullptr; ++inherited) {
    if (std::string_view(*inherited).rfind("ASAN_OPTIONS=", 0) != 0) {
      envp.push_back(*inherited);
    }
  }
  envp.push_back(nullptr);
  pid_t child = -1;
  ASSERT_EQ(posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), envp.data()), 0);
  // Running once its save is there, and past its first frames a little later.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(data / KeyValueStore::kFileName) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_EQ(kill(child, SIGHUP), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const KeyValueStore store(data);
  EXPECT_EQ(store.GetInt("skyhop.window.width"), 540);
  EXPECT_EQ(store.GetInt("skyhop.window.height"), 960);
}

}  // namespace
}  // namespace skyhop
