#include "engine/platform/RecordingBackend.h"

#include <utility>

namespace skyhop {

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner, InputRecordingWriter& writer,
                                   const Screen& configured)
    : inner_(std::move(inner)), writer_(writer), configured_(configured) {}

double RecordingBackend::NextFrameDelta(int targetFrameRate) {
  delta_ = inner_->NextFrameDelta(targetFrameRate);
  return delta_;
}

bool RecordingBackend::PumpEvents(Pointer& input, Keyboard& keys) {
  const bool open = inner_->PumpEvents(input, keys);
  // Pumping outside a frame (while suspended) delivers nothing a frame has seen yet.
  if (delta_ >= 0.0) {
    writer_.BeginFrame(delta_, inner_->DrawableSize().value_or(configured_));
    writer_.Add(input.Queued(), keys.Queued());
    delta_ = -1.0;
  }
  return open;
}

}  // namespace skyhop
