#pragma once

#include "engine/platform/Backend.h"

namespace skyhop {

// Waits, when it goes, for the GPU work a backend was handed, so the objects that work uses can
// be destroyed after it whichever way their owner goes (an exception in its constructor too).
class GraphicsWorkWait {
 public:
  explicit GraphicsWorkWait(Backend& backend) : backend_(backend) {}
  ~GraphicsWorkWait() { backend_.FinishGraphics(); }
  GraphicsWorkWait(const GraphicsWorkWait&) = delete;
  GraphicsWorkWait& operator=(const GraphicsWorkWait&) = delete;
  GraphicsWorkWait(GraphicsWorkWait&&) = delete;
  GraphicsWorkWait& operator=(GraphicsWorkWait&&) = delete;

 private:
  Backend& backend_;
};

}  // namespace skyhop
