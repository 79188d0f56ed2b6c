#include "content/AuthoredDataFolder.h"

#include <system_error>

#include "engine/platform/ExecutableFolder.h"

namespace skyhop {

std::filesystem::path AuthoredDataFolder() {
  std::filesystem::path beside = ExecutableFolder() / "data";
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) {
    return beside;
  }
#ifdef SKYHOP_SOURCE_DATA_DIR
  std::filesystem::path source(SKYHOP_SOURCE_DATA_DIR);
  if (std::filesystem::is_directory(source, error)) {
    return source;
  }
#endif
  // Neither exists: name the place the build puts them, so the error says where to look.
  return beside;
}

}  // namespace skyhop
