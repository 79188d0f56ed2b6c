#include "engine/store/Unprivileged.h"

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skyhop::testing_support {

namespace {

constexpr uid_t kNobody = 65534;
// First byte of a child's report that means it could not drop its privileges.
constexpr char kCouldNotRun = '\x01';

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written <= 0 && errno != EINTR) {
      return;
    }
    done += written > 0 ? static_cast<std::size_t>(written) : 0;
  }
}

}  // namespace

UnprivilegedUser PermissionsBoundUser() {
  if (geteuid() == 0) {
    return {kNobody, kNobody};
  }
  return {geteuid(), getegid()};
}

UnprivilegedRun RunUnprivileged(const std::filesystem::path& hidden,
                                const std::function<std::string()>& body) {
  int channel[2] = {-1, -1};
  if (pipe(channel) != 0) {
    return {std::string("no pipe to the child: ") + std::strerror(errno), {}, {}};
  }
  const pid_t child = fork();
  if (child == -1) {
    close(channel[0]);
    close(channel[1]);
    return {std::string("no child process: ") + std::strerror(errno), {}, {}};
  }
  if (child == 0) {
    close(channel[0]);
    const UnprivilegedUser user = PermissionsBoundUser();
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)) {
      WriteAll(channel[1], kCouldNotRun + std::string("cannot switch to the user nobody: ") +
                               std::strerror(errno));
    } else if (access(hidden.c_str(), F_OK) == 0 || errno != EACCES) {
      WriteAll(channel[1], kCouldNotRun +
                               std::string("permissions do not stop this user from "
                                           "reaching ") +
                               hidden.string() + " here");
    } else {
      WriteAll(channel[1], body());
    }
    close(channel[1]);
    _exit(0);
  }
  close(channel[1]);
  std::string report;
  char buffer[4096];
  ssize_t read = 0;
  while ((read = ::read(channel[0], buffer, sizeof buffer)) > 0 || (read < 0 && errno == EINTR)) {
    report.append(buffer, read > 0 ? static_cast<std::size_t>(read) : 0);
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {{}, "the child process did not end normally", report};
  }
  if (!report.empty() && report.front() == kCouldNotRun) {
    return {report.substr(1), {}, {}};
  }
  return {{}, {}, report};
}

}  // namespace skyhop::testing_support
