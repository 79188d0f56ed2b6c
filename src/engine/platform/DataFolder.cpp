#include "engine/platform/DataFolder.h"

#include <cstdlib>

#include "engine/core/ExecutableFolder.h"

namespace skyhop {

std::filesystem::path DefaultDataFolder() {
#ifdef __EMSCRIPTEN__
  // The page mounts the browser's lasting storage (IndexedDB) here before main runs.
  return kWebSaveFolder;
#else
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) {  // the XDG rules say a relative value is to be ignored
      return base / "skyhop";
    }
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "skyhop";
  }
  return {};
#endif
}

}  // namespace skyhop
