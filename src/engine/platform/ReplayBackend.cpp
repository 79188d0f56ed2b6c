#include "engine/platform/ReplayBackend.h"

#include <utility>

#include "engine/platform/HeadlessBackend.h"

namespace skyhop {

ReplayBackend::ReplayBackend(InputRecording recording) : recording_(std::move(recording)) {}

double ReplayBackend::NextFrameDelta(int /*targetFrameRate*/) {
  if (run_ < recording_.frames.size() && ++inRun_ >= recording_.frames[run_].count) {
    ++run_;
    inRun_ = 0;
  }
  if (run_ >= recording_.frames.size()) {
    return HeadlessBackend::kFrameSeconds;  // the frame that quits
  }
  pending_ = inRun_ == 0;
  return recording_.frames[run_].delta;
}

bool ReplayBackend::PumpEvents(Pointer& input, Keyboard& keys) {
  if (run_ >= recording_.frames.size()) {
    return false;
  }
  if (pending_) {
    pending_ = false;
    for (const Pointer::Event& event : recording_.frames[run_].pointer) {
      input.Queue(event);
    }
    for (const Keyboard::Key key : recording_.frames[run_].keys) {
      keys.QueuePress(key);
    }
  }
  return true;
}

}  // namespace skyhop
