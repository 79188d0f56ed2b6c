#include "support/XvfbDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "support/ChildProcess.h"

extern char** environ;  // NOLINT: the process environment, handed to the server

namespace skyhop::testing_support {

namespace {
// Big enough for a portrait window at full size: pixels off screen would read back undefined.
constexpr const char* kScreen = "1280x2048x24";
constexpr int kStartTimeoutMs = 15000;
}  // namespace

XvfbDisplay::XvfbDisplay(std::optional<std::chrono::seconds> hangLimit) {
  if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
    name_ = display;
    return;
  }
  Start();
  if (server_ > 0 && hangLimit) {
    watchdog_ = std::thread([this, limit = *hangLimit] { WatchForHang(limit); });
  }
}

void XvfbDisplay::WatchForHang(std::chrono::seconds limit) {
  std::unique_lock lock(mutex_);
  if (stopping_.wait_for(lock, limit, [this] { return stopped_; })) {
    return;
  }
  std::fprintf(stderr,
               "skyhop tests: still drawing on the private X server %s after %lld s; the "
               "server or the GL driver hangs, so the test is stopped here\n",
               name_.c_str(), static_cast<long long>(limit.count()));
  kill(server_, SIGKILL);
  std::abort();
}

void XvfbDisplay::Start() {
  int pipeEnds[2] = {-1, -1};
  if (pipe(pipeEnds) != 0) {
    error_ = "cannot make a pipe for Xvfb";
    return;
  }
  const int readEnd = pipeEnds[0];
  const int writeEnd = pipeEnds[1];
  const std::string fd = std::to_string(writeEnd);
  // -noreset: by default the server resets whenever its last client leaves, and connections
  // made during a reset fail, as a test opening its next window would now and then.
  std::vector<std::string> words = {"Xvfb",  "-displayfd", fd,    "-screen", "0",
                                    kScreen, "-nolisten",  "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, readEnd);
  // The server's chatter (keyboard maps, extensions) is not the test's output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(writeEnd);
  if (spawned != 0) {
    server_ = -1;
    close(readEnd);
    error_ = "cannot start Xvfb (install the xvfb package)";
    return;
  }

  // The server writes its display number and a newline once it accepts connections.
  std::string number;
  pollfd waiting{readEnd, POLLIN, 0};
  while (number.find('\n') == std::string::npos) {
    if (poll(&waiting, 1, kStartTimeoutMs) <= 0) {
      break;
    }
    char buffer[16];
    const ssize_t got = read(readEnd, buffer, sizeof(buffer));
    if (got <= 0) {
      break;
    }
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(readEnd);
  const std::size_t end = number.find('\n');
  if (end == std::string::npos || end == 0) {
    error_ = "Xvfb did not report a display";
    return;
  }
  name_ = ":" + number.substr(0, end);
  setenv("DISPLAY", name_.c_str(), 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

XvfbDisplay::~XvfbDisplay() {
  if (server_ <= 0) {
    return;
  }
  StopChild(server_);
  {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  if (watchdog_.joinable()) {
    watchdog_.join();
  }
  unsetenv("DISPLAY");
}

}  // namespace skyhop::testing_support
