#include "engine/store/UnsearchableFolder.h"

namespace skyhop {

std::filesystem::path UnsearchableFolder(const std::filesystem::path& file,
                                         std::error_code& error) {
  // Not found and not a folder are answers; only other failures leave the question open.
  if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::none) {
    return {};
  }
  std::filesystem::path folder = file.parent_path();
  std::error_code ignored;
  while (!folder.empty() && folder != folder.parent_path() &&
         std::filesystem::status(folder, ignored).type() == std::filesystem::file_type::none) {
    folder = folder.parent_path();
  }
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace skyhop
