#include "app/UnwritableReason.h"

#include <system_error>

#include <unistd.h>

namespace skyhop {

std::optional<std::string> UnwritableReason(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    return "it is a folder";
  }
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) {
    return "the folder " + folder.string() + " does not exist";
  }
  if (!std::filesystem::is_directory(status)) {
    return folder.string() + " is not a folder";
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "the folder " + folder.string() + " is not writable";
  }
  if (std::filesystem::exists(file, error) && ::access(file.c_str(), W_OK) != 0) {
    return "the file is not writable";
  }
  return std::nullopt;
}

}  // namespace skyhop
