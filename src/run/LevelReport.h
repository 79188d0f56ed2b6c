#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

class PlatformController;

// Level-design report: one JSON line per platform the chain places (where it lies, its look,
// its coins, power-ups and obstacles), and a closing line with the approach platform, the
// finish and the frames simulated.
class LevelReport final : public Cloneable<LevelReport> {
 public:
  // Where the lines go (a file, or standard output).
  std::shared_ptr<std::ostream> output;

  // Writes the closing line; call once, when the run reached the finish.
  void WriteSummary(std::int64_t frames);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlatformPlaced(const PlatformController& platform, bool isApproach);

  Subscription<const PlatformController&, bool> placed_;
  int index_ = 0;
  std::string approachLine_;
};

}  // namespace skyhop
