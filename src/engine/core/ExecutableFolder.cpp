#include "engine/core/ExecutableFolder.h"

#include <system_error>

namespace skyhop {

std::filesystem::path ExecutableFolder() {
#ifdef __EMSCRIPTEN__
  return kWebBundleFolder;
#else
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return {};
  }
  return executable.parent_path();
#endif
}

}  // namespace skyhop
