#pragma once

#include <cstdint>
#include <string>

#include "engine/core/FramePhases.h"
#include "engine/core/FrameWorkLog.h"

namespace skyhop {

// Hands each frame's phase times, heavy work and scene to a page that asks for them (the
// browser's figures install window.__skyhopProbe), so a slow frame can be told apart from the
// browser's own gaps. Nothing is copied or allocated per frame: the page reads the times out of
// the heap, and the scene's name goes only when it changes. Elsewhere this does nothing.
class FrameProbe {
 public:
  void Report(const FramePhases& phases, const FrameWorkLog& workLog, const std::string& scene);

 private:
  std::string lastScene_;
  bool reported_ = false;
};

}  // namespace skyhop
