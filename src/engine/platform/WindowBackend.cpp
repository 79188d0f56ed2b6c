#include "engine/platform/WindowBackend.h"

#include "engine/core/Log.h"

namespace skyhop {

std::unique_ptr<Backend> CreateWindowBackend(const EngineConfig& /*config*/) {
  LogError("this build has no window yet; run with --headless");
  return nullptr;
}

}  // namespace skyhop
