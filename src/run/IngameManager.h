#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/SceneInstance.h"
#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "run/LevelConfiguration.h"
#include "run/PlatformParamsConfiguration.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop {

class AudioClip;
class FinishPlatformController;
class Material;
class PlatformController;

// The run manager of a level: picks the level's band, draws the run's parameters, expands the
// platform groups into the level plan, keeps the chain of platforms growing ahead of the player,
// and owns the run's state.
class IngameManager final : public Cloneable<IngameManager> {
 public:
  // Lane of the side platforms, either side of the centre.
  static constexpr float kLaneOffset = 5.0F;
  // A draw at or below this picks the left lane.
  static constexpr float kSideThreshold = 0.5F;
  static constexpr double kInitialPlatformInterval = 0.25;
  static constexpr double kPlayDelay = 0.15;
  // Delays before the outcome views, and the music fades that go with them.
  static constexpr float kOutcomeViewDelay = 1.0F;
  static constexpr float kGameOverViewDelay = 0.25F;
  static constexpr double kContinueDelay = 0.05;
  static constexpr float kMusicFadeSeconds = 0.5F;

  // Raised with the new state on every change of the run's state; each engine has its own.
  [[nodiscard]] static Event<IngameState>& IngameStateChanged(Engine& engine);
  // Raised after each platform is placed (a plan platform, or the approach platform with the
  // finish); for level-design reports. Each engine has its own.
  [[nodiscard]] static Event<const PlatformController&, bool>& PlatformPlaced(Engine& engine);

  int testingLevel = 0;
  float reviveWaitTime = 5.0F;
  int initialPlatformAmount = 10;
  std::vector<LevelConfiguration> listLevelConfiguration;
  std::shared_ptr<Material> backgroundMaterial;
  Ref<FinishPlatformController> finishPlatformController;
  LayerMask platformLayerMask;

  // The current one in `engine`; each engine has its own.
  [[nodiscard]] static IngameManager* Instance(Engine& engine) {
    return NewestInstance<IngameManager>::Get(engine);
  }

  [[nodiscard]] int CurrentLevel() const { return currentLevel_; }
  [[nodiscard]] bool IsRevived() const { return isRevived_; }
  [[nodiscard]] IngameState GetIngameState() const { return ingameState_; }
  // True from the first crossing of the finish on: nothing ends the run another way after it.
  [[nodiscard]] bool IsLevelComplete() const {
    return ingameState_ == IngameState::Ingame_CompleteLevel;
  }
  [[nodiscard]] float ReviveWaitTime() const { return reviveWaitTime; }
  [[nodiscard]] const std::vector<std::shared_ptr<PlatformParamsConfiguration>>&
  ListPlatformParamsConfig() const {
    return listPlatformParamsConfig_;
  }
  [[nodiscard]] const LevelConfiguration* CurrentLevelConfigs() const {
    return currentLevelConfigs_;
  }
  [[nodiscard]] const std::shared_ptr<PlayerParamsConfiguration>& PlayerParams() const {
    return playerParams_;
  }
  [[nodiscard]] int PlatformParamsIndex() const { return platformParamsIndex_; }
  // The band's music loop, from the run's first start of play; null before, for no track, and
  // while the loop is still being made on the main thread.
  [[nodiscard]] std::shared_ptr<const AudioClip> BackgroundMusic() const;
  // The band's track name, from the run's first start of play; empty before.
  [[nodiscard]] const std::string& BackgroundMusicTrack() const { return backgroundTrack_; }

  // Places the next platform of the plan, or the approach platform and the finish once the
  // plan is used up, or nothing after that.
  void CreateNextPlatform();
  // x of the next platform from its group's lane pattern and the previous platform.
  [[nodiscard]] float CalculateXAxis(PlatformCreationType creationType,
                                     const glm::vec3& previousPlatformPos);
  // Shows a view after a delay (a timed wait is taken even for 0).
  Routine CRShowViewWithDelay(ViewType viewType, float delay);

  // The player has just died: the revive offer on the first death, game over after a revive.
  // Like the other outcomes below, it does nothing once the level is complete.
  void HandlePlayerDied();
  // The offer was declined or ran out: the run is over.
  void GameOver();
  // The offer was accepted: play resumes shortly, in the revived form.
  void SetContinueGame();
  // The player reached the finish: the level is done and the stored level moves on by one.
  void CompletedLevel();

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetIngameState(IngameState state);
  Routine CRStartLevel();
  const LevelConfiguration* FindLevelConfiguration(int level) const;
  void BuildLevelPlan(const LevelConfiguration& level);
  void PlaceFinish();
  void PlayingGame();
  void Revive();

  int currentLevel_ = 0;
  bool isRevived_ = false;
  IngameState ingameState_ = IngameState::Ingame_GameOver;
  std::vector<std::shared_ptr<PlatformParamsConfiguration>> listPlatformParamsConfig_;
  const LevelConfiguration* currentLevelConfigs_ = nullptr;
  std::shared_ptr<PlayerParamsConfiguration> playerParams_;
  Ref<PlatformController> previousPlatform_;
  std::string backgroundTrack_;
  // Taken from the sound service once it has the loop made.
  mutable std::shared_ptr<const AudioClip> backgroundMusic_;
  int platformParamsIndex_ = 0;
};

}  // namespace skyhop
