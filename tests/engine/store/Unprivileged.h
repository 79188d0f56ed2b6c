#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <sys/types.h>

namespace skyhop::testing_support {

// A user whom file permissions stop: nobody when the tests run as root, else the user itself.
struct UnprivilegedUser {
  uid_t uid = 0;
  gid_t gid = 0;
};
[[nodiscard]] UnprivilegedUser PermissionsBoundUser();

// What a body run as that user gave back, or why it could not run.
struct UnprivilegedRun {
  std::string skipReason;  // why the body could not be run honestly here; empty when it ran
  std::string failure;     // how the child failed; empty when it ended normally
  std::string report;      // what the body returned
};

// Runs `body` in a child process as PermissionsBoundUser(), once it is sure that user cannot
// tell whether `hidden` exists, and hands back what the body returned (a child cannot report
// test failures itself).
UnprivilegedRun RunUnprivileged(const std::filesystem::path& hidden,
                                const std::function<std::string()>& body);

}  // namespace skyhop::testing_support
