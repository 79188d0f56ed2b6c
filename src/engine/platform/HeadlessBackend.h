#pragma once

#include "engine/platform/Backend.h"

namespace skyhop {

// No window, GPU or audio device: every frame lasts exactly 1/60 s and runs as fast as it can.
class HeadlessBackend final : public Backend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return kFrameSeconds; }
};

}  // namespace skyhop
