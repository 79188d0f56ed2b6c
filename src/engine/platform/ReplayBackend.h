#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/Backend.h"
#include "engine/platform/InputRecording.h"

namespace skyhop {

// Headless, and every frame lasts what the recording says and receives the inputs recorded for
// it; after the last recorded frame the backend asks to quit.
class ReplayBackend final : public Backend {
 public:
  explicit ReplayBackend(InputRecording recording);

  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& input, Keyboard& keys) override;
  [[nodiscard]] std::optional<Screen> DrawableSize() const override { return recording_.screen; }
  double NextFrameDelta(int targetFrameRate) override;

 private:
  InputRecording recording_;
  std::size_t run_ = 0;      // the run of frames the current frame belongs to
  std::int64_t inRun_ = -1;  // the current frame's place in it; -1 before the first frame
  bool pending_ = false;     // the current frame's inputs are still to be queued
};

}  // namespace skyhop
