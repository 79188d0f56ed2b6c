#include "content/AuthoredDataFolder.h"

#include <system_error>

#include "engine/platform/ExecutableFolder.h"

namespace skyhop {

namespace {
std::filesystem::path BundledFolder(const char* name, const char* sourceCopy) {
  std::filesystem::path beside = ExecutableFolder() / name;
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) {
    return beside;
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
