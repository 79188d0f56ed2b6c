#include "content/data/AuthoredDataFolder.h"

#include <system_error>

#include "engine/core/ExecutableFolder.h"

namespace skyhop {

// The build passes where an installed binary's data sits, relative to the binary's folder.
#ifndef SKYHOP_INSTALLED_DATA_FROM_BINARY
#define SKYHOP_INSTALLED_DATA_FROM_BINARY "../share/skyhop"
#endif

namespace {
std::filesystem::path BundledFolder(const char* name, const char* sourceCopy) {
  const std::filesystem::path executableFolder = ExecutableFolder();
  std::filesystem::path beside = executableFolder / name;
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) {
    return beside;
  }
  if (!executableFolder.empty()) {
    std::filesystem::path installed =
        (executableFolder / SKYHOP_INSTALLED_DATA_FROM_BINARY / name).lexically_normal();
    if (std::filesystem::is_directory(installed, error)) {
      return installed;
    }
  }
  std::filesystem::path source(sourceCopy);
  if (!source.empty() && std::filesystem::is_directory(source, error)) {
    return source;
  }
  // Neither exists: name the place the build puts them, so the error says where to look.
  return beside;
}
}  // namespace

std::filesystem::path AuthoredDataFolder() {
  return BundledFolder("data", SKYHOP_SOURCE_DATA_DIR);
}

std::filesystem::path AssetFolder() {
  return BundledFolder("assets", SKYHOP_SOURCE_ASSETS_DIR);
}

}  // namespace skyhop
