#include "autopilot/SwipeWindow.h"

#include <algorithm>

#include "player/PlayerController.h"

namespace skyhop {

namespace {
// How far the player's obstacle box reaches ahead of and behind its centre.
constexpr float kBodyReach = PlayerController::kObstacleBoxHalfExtents.z;
}  // namespace

std::optional<RunSpan> TakeoffWindow(const SeenPlatform& from, const SeenPlatform& to,
                                     const JumpFeel& jump, float margin) {
  // The frame before the swipe is the last one tested on `from`: it must still stand on it
  // and short of its obstacles.
  const float step = jump.stepPerFrame;
  float earliest = from.span.start;
  float latest = from.span.end + step;
  for (const RunSpan& obstacle : from.obstacles) {
    // Obstacles stand at one end: the player hops after passing those at the near end and
    // before reaching those at the far end.
    if (obstacle.Middle() > from.span.Middle()) {
      latest = std::min(latest, obstacle.start - kBodyReach + step);
    } else {
      earliest = std::max(earliest, obstacle.end + kBodyReach);
    }
  }
  const float length = jump.Length();
  RunSpan takeoff{std::max(earliest, to.span.start - length),
                  std::min(latest, to.span.end - length)};

  // Landing spots inside an obstacle's reach are cut out; keep the longest piece left.
  std::vector<RunSpan> pieces{takeoff};
  for (const RunSpan& obstacle : to.obstacles) {
    const RunSpan blocked{obstacle.start - kBodyReach - length, obstacle.end + kBodyReach - length};
    std::vector<RunSpan> kept;
    for (const RunSpan& piece : pieces) {
      if (blocked.end < piece.start || blocked.start > piece.end) {
        kept.push_back(piece);
        continue;
      }
      if (blocked.start > piece.start) {
        kept.push_back({piece.start, blocked.start});
      }
      if (blocked.end < piece.end) {
        kept.push_back({blocked.end, piece.end});
      }
    }
    pieces = std::move(kept);
  }
  std::optional<RunSpan> best;
  for (const RunSpan& piece : pieces) {
    const RunSpan inner{piece.start + margin, piece.end - margin};
    if (inner.Length() >= 0.0F && (!best || inner.Length() > best->Length())) {
      best = inner;
    }
  }
  return best;
}

}  // namespace skyhop
