#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace skyhop {

// The primary pointer (mouse left button or first finger), read once per frame. Positions are
// in window pixels with the origin at the bottom left. The backend, a test or an autopilot
// feeds it by queueing events; they take effect at the start of the next frame.
class Pointer {
 public:
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind kind;
    glm::vec2 position;
  };

  [[nodiscard]] bool WentDown() const { return wentDown_; }
  [[nodiscard]] bool IsHeld() const { return held_; }
  [[nodiscard]] bool WentUp() const { return wentUp_; }
  [[nodiscard]] glm::vec2 Position() const { return position_; }

  void QueuePress(glm::vec2 position) { queue_.push_back({Kind::Press, position}); }
  void QueueMove(glm::vec2 position) { queue_.push_back({Kind::Move, position}); }
  void QueueRelease(glm::vec2 position) { queue_.push_back({Kind::Release, position}); }
  void Queue(const Event& event) { queue_.push_back(event); }
  // What the next BeginFrame will apply, in order (a recording reads it).
  [[nodiscard]] const std::vector<Event>& Queued() const { return queue_; }

  // Applies the queued events: a press and a release in one frame both show.
  void BeginFrame();

 private:
  std::vector<Event> queue_;
  glm::vec2 position_{0.0F};
  bool wentDown_ = false;
  bool held_ = false;
  bool wentUp_ = false;
};

}  // namespace skyhop
