#pragma once

#include <memory>

namespace skyhop {

class AudioClip;

// The game's fifteen sound effects, each named by the role it plays.
struct EffectClips {
  std::shared_ptr<const AudioClip> button;
  std::shared_ptr<const AudioClip> collectCoinItem;
  std::shared_ptr<const AudioClip> enableMagnetMode;
  std::shared_ptr<const AudioClip> enableShieldMode;
  std::shared_ptr<const AudioClip> playerJumped;
  std::shared_ptr<const AudioClip> playerLanded;
  std::shared_ptr<const AudioClip> playerBurned;
  std::shared_ptr<const AudioClip> playerFreezed;
  std::shared_ptr<const AudioClip> playerExploded;
  std::shared_ptr<const AudioClip> playerFalled;
  std::shared_ptr<const AudioClip> levelCompleted;
  std::shared_ptr<const AudioClip> levelFailed;
  std::shared_ptr<const AudioClip> rewarded;
  std::shared_ptr<const AudioClip> tick;
  std::shared_ptr<const AudioClip> unlock;
};

}  // namespace skyhop
