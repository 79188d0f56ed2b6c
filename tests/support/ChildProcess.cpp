#include "support/ChildProcess.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;  // NOLINT: the process environment, handed to the child

namespace skyhop::testing_support {

int RunProgram(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment) {
  if (arguments.empty()) {
    return -1;
  }
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> variables = extraEnvironment;
  std::vector<char*> envp;
  for (std::string& variable : variables) {
    envp.push_back(variable.data());
  }
  for (char** inherited = environ; *inherited != nullptr; ++inherited) {
    const std::string_view entry(*inherited);
    const auto overridden = [&](const std::string& extra) {
      const std::size_t equals = extra.find('=');
      return entry.substr(0, entry.find('=')) == std::string_view(extra).substr(0, equals);
    };
    if (std::none_of(extraEnvironment.begin(), extraEnvironment.end(), overridden)) {
      envp.push_back(*inherited);
    }
  }
  envp.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    return -1;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

void StopChild(pid_t child, std::chrono::milliseconds grace) {
  if (child <= 0) {
    return;
  }
  kill(child, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t reaped = waitpid(child, &status, WNOHANG);
    if (reaped == child || reaped < 0) {
      return;  // gone, or not ours to wait for
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
}

}  // namespace skyhop::testing_support
