#include "run/IngameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "services/ServicesManager.h"
#include "services/StoredLevel.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr int kIngameFrameRate = 60;
// The WAVE look-back sweeps a 2 x 2 x 2 box behind the previous platform.
constexpr glm::vec3 kLookBackHalfExtents{1.0F, 1.0F, 1.0F};

// The run's events, kept by each engine's world.
struct RunEvents {
  Event<IngameState> ingameStateChanged;
  Event<const PlatformController&, bool> platformPlaced;
};

// Where `next` goes along the run so that it touches `previous` end to end.
float TouchingZ(const PlatformController& previous, const PlatformController& next) {
  return previous.GetTransform().Position().z + previous.HalfSize() + next.HalfSize();
}
}  // namespace

Event<IngameState>& IngameManager::IngameStateChanged(Engine& engine) {
  return engine.Objects().Statics().Get<RunEvents>().ingameStateChanged;
}

Event<const PlatformController&, bool>& IngameManager::PlatformPlaced(Engine& engine) {
  return engine.Objects().Statics().Get<RunEvents>().platformPlaced;
}

void IngameManager::OnCreate() {
  NewestInstance<IngameManager>::Claim(*this);
}

void IngameManager::OnDestroy() {
  NewestInstance<IngameManager>::Release(*this);
}

void IngameManager::Start() {
  (void)StartRoutine(CRStartLevel());
}

void IngameManager::SetIngameState(IngameState state) {
  if (state == ingameState_) {
    return;
  }
  ingameState_ = state;
  IngameStateChanged(GetEngine()).Raise(state);
}

const LevelConfiguration* IngameManager::FindLevelConfiguration(int level) const {
  for (const LevelConfiguration& band : listLevelConfiguration) {
    if (band.Covers(level)) {
      return &band;
    }
  }
  return nullptr;
}

Routine IngameManager::CRStartLevel() {
  Engine& engine = GetEngine();
  engine.Clock().SetTargetFrameRate(kIngameFrameRate);
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    services->GetCoinManager().SetCollectedCoins(0);
  }
  (void)StartRoutine(CRShowViewWithDelay(ViewType::INGAME_VIEW, 0.0F));
  isRevived_ = false;
  if (FinishPlatformController* finish = finishPlatformController.Get()) {
    finish->Owner().SetActive(false);
  }

  currentLevel_ = testingLevel != 0 ? std::max(testingLevel, StoredLevel::kFirst)
                                    : StoredLevel::Read(engine.Store());
  currentLevelConfigs_ = FindLevelConfiguration(currentLevel_);
  if (currentLevelConfigs_ == nullptr && !listLevelConfiguration.empty()) {
    LogError("no level band covers level " + std::to_string(currentLevel_) +
             "; playing the last band (run skyhop --check-data)");
    currentLevelConfigs_ = &listLevelConfiguration.back();
  }
  if (currentLevelConfigs_ == nullptr) {
    LogError("the level has no bands at all; check data/levels.json");
    co_return;
  }
  const LevelConfiguration& level = *currentLevelConfigs_;
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    // Made while the first platforms are laid, so the music is ready when play starts.
    services->GetSoundManager().PrepareMusic(level.BackgroundMusicClip());
  }

  if (backgroundMaterial != nullptr) {
    backgroundMaterial->SetColor("_TopColor", level.BackgroundTopColor());
    backgroundMaterial->SetColor("_BottomColor", level.BackgroundBottomColor());
  }

  Random& random = engine.Rng();
  playerParams_ = std::make_shared<PlayerParamsConfiguration>();
  playerParams_->SetPlayerMovementSpeed(static_cast<float>(
      random.Range(level.MinPlayerMovementSpeed(), level.MaxPlayerMovementSpeed())));
  playerParams_->SetPlayerJumpingPoints(static_cast<float>(
      random.Range(level.MinPlayerJumpingPoints(), level.MaxPlayerJumpingPoints())));
  PlayerController* player = PlayerController::Instance(GetEngine());
  if (player != nullptr) {
    player->SetPlayerParams(playerParams_);
  }

  BuildLevelPlan(level);

  PoolManager* pools = PoolManager::Instance(GetEngine());
  PlatformController* start =
      pools != nullptr ? pools->GetPlatformController(level.PlatformType(), PlatformSize::HUGE)
                       : nullptr;
  if (start != nullptr) {
    previousPlatform_ = start;
    start->GetTransform().SetPosition(player != nullptr ? player->GetTransform().Position()
                                                        : glm::vec3(0.0F));
    start->Owner().SetActive(true);
  }

  initialPlatformAmount =
      std::min(initialPlatformAmount, static_cast<int>(listPlatformParamsConfig_.size()));
  for (int i = 0; i < initialPlatformAmount; ++i) {
    CreateNextPlatform();
    co_await WaitSeconds(kInitialPlatformInterval);
  }
  Invoke([this] { PlayingGame(); }, kPlayDelay);
}

void IngameManager::BuildLevelPlan(const LevelConfiguration& level) {
  Random& random = GetEngine().Rng();
  const auto& groups = *level.ListPlatformConfiguration();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const PlatformConfiguration& group = groups[g];
    const int count = random.Range(group.MinPlatformAmount(), group.MaxPlatformAmount());
    const auto& sizes = *group.ListPlatformSize();
    for (int j = 0; j < count; ++j) {
      auto record = std::make_shared<PlatformParamsConfiguration>();
      record->SetPlatformCreationType(group.PlatformCreationType());
      const int sizeIndex = random.Range(0, static_cast<int>(sizes.size()));
      // The data check refuses empty size lists; a plan made anyway uses the shortest size.
      record->SetPlatformSize(sizes.empty() ? PlatformSize::SMALL
                                            : sizes[static_cast<std::size_t>(sizeIndex)]);
      record->SetCoinItemAmount(random.Range(level.MinCoinItemAmount(), level.MaxCoinItemAmount()));
      record->SetMagnetItemFrequency(level.MagnetItemFrequency());
      record->SetShieldItemFrequency(level.ShieldItemFrequency());
      record->SetListObstacleAmountConfig(group.ListObstacleAmountConfiguration());
      record->SetListObstacleType(group.ListObstacleType());
      record->SetLastPlatform(j == count - 1 && g == groups.size() - 1);
      listPlatformParamsConfig_.push_back(std::move(record));
    }
  }
}

void IngameManager::PlayingGame() {
  if (IsLevelComplete()) {
    return;
  }
  SetIngameState(IngameState::Ingame_Playing);
  ServicesManager* services = ServicesManager::Instance(GetEngine());
  if (!isRevived_) {
    if (services != nullptr && currentLevelConfigs_ != nullptr) {
      // The band names its track; the clip is taken now rather than at the level start, so the
      // scene's first frame never waits for music still being synthesised. Without a worker it
      // may not be made yet: play starts silent and the music joins once it is.
      backgroundTrack_ = currentLevelConfigs_->BackgroundMusicClip();
      services->GetSoundManager().PlayTrack(backgroundTrack_, 0.5F);
    }
  } else {
    (void)StartRoutine(CRShowViewWithDelay(ViewType::INGAME_VIEW, 0.0F));
    if (services != nullptr) {
      services->GetSoundManager().ResumeMusic(0.5F);
    }
  }
}

std::shared_ptr<const AudioClip> IngameManager::BackgroundMusic() const {
  if (backgroundMusic_ == nullptr && !backgroundTrack_.empty()) {
    if (const ServicesManager* services = ServicesManager::Instance(GetEngine())) {
      backgroundMusic_ =
          services->GetSoundManager().TryMusicClip(backgroundTrack_).value_or(nullptr);
    }
  }
  return backgroundMusic_;
}

Routine IngameManager::CRShowViewWithDelay(ViewType viewType, float delay) {
  co_await WaitSeconds(delay);
  if (ViewManager* views = ViewManager::Instance(GetEngine())) {
    views->OnShowView(viewType);
  }
}

void IngameManager::HandlePlayerDied() {
  if (IsLevelComplete()) {
    return;
  }
  if (!isRevived_) {
    Revive();
    return;
  }
  SetIngameState(IngameState::Ingame_GameOver);
  (void)StartRoutine(CRShowViewWithDelay(ViewType::ENDGAME_VIEW, kOutcomeViewDelay));
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.StopMusic(kMusicFadeSeconds);
    sound.PlaySound(sound.LevelFailed());
  }
}

void IngameManager::Revive() {
  SetIngameState(IngameState::Ingame_Revive);
  (void)StartRoutine(CRShowViewWithDelay(ViewType::REVIVE_VIEW, kOutcomeViewDelay));
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    services->GetSoundManager().PauseMusic(kMusicFadeSeconds);
  }
}

void IngameManager::GameOver() {
  if (IsLevelComplete()) {
    return;
  }
  SetIngameState(IngameState::Ingame_GameOver);
  (void)StartRoutine(CRShowViewWithDelay(ViewType::ENDGAME_VIEW, kGameOverViewDelay));
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.StopMusic(kMusicFadeSeconds);
    sound.PlaySound(sound.LevelFailed());
  }
}

void IngameManager::SetContinueGame() {
  if (IsLevelComplete()) {
    return;
  }
  isRevived_ = true;
  Invoke([this] { PlayingGame(); }, kContinueDelay);
}

void IngameManager::CompletedLevel() {
  // The first crossing of the line decides the run: the stored level moves on once.
  if (IsLevelComplete()) {
    return;
  }
  SetIngameState(IngameState::Ingame_CompleteLevel);
  (void)StartRoutine(CRShowViewWithDelay(ViewType::ENDGAME_VIEW, kOutcomeViewDelay));
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.StopMusic(kMusicFadeSeconds);
    sound.PlaySound(sound.LevelCompleted());
  }
  if (FinishPlatformController* finish = finishPlatformController.Get()) {
    finish->PlayEffect();
  }
  // A level played from the command line is a test of that level: the player's progress stays.
  if (testingLevel == 0) {
    StoredLevel::Advance(GetEngine().Store());
  }
}

void IngameManager::CreateNextPlatform() {
  PoolManager* pools = PoolManager::Instance(GetEngine());
  PlatformController* previous = previousPlatform_.Get();
  if (pools == nullptr || previous == nullptr || currentLevelConfigs_ == nullptr) {
    return;
  }
  const auto planLength = static_cast<int>(listPlatformParamsConfig_.size());
  FinishPlatformController* finish = finishPlatformController.Get();
  if (platformParamsIndex_ == planLength && finish != nullptr && !finish->Owner().ActiveSelf()) {
    PlaceFinish();
    return;
  }
  if (platformParamsIndex_ >= planLength) {
    return;
  }
  const PlatformParamsConfiguration& record =
      *listPlatformParamsConfig_[static_cast<std::size_t>(platformParamsIndex_)];
  PlatformController* platform =
      pools->GetPlatformController(currentLevelConfigs_->PlatformType(), record.PlatformSize());
  if (platform == nullptr) {
    return;
  }
  const glm::vec3 previousPosition = previous->GetTransform().Position();
  const float z = TouchingZ(*previous, *platform);
  const float x = CalculateXAxis(record.PlatformCreationType(), previousPosition);
  platform->GetTransform().SetPosition({x, 0.0F, z});
  platform->Owner().SetActive(true);
  platform->OnSetup(record);
  previousPlatform_ = platform;
  ++platformParamsIndex_;
  PlatformPlaced(GetEngine()).Raise(*platform, false);
}

void IngameManager::PlaceFinish() {
  PoolManager* pools = PoolManager::Instance(GetEngine());
  PlatformController* previous = previousPlatform_.Get();
  FinishPlatformController* finish = finishPlatformController.Get();
  const PlatformType look = currentLevelConfigs_->PlatformType();
  PlatformController* approach = pools->GetPlatformController(look, PlatformSize::NORMAL);
  if (approach == nullptr) {
    return;
  }
  const glm::vec3 previousPosition = previous->GetTransform().Position();
  const float z = TouchingZ(*previous, *approach);
  approach->GetTransform().SetPosition({0.0F, previousPosition.y, z});
  approach->Owner().SetActive(true);
  finish->GetTransform().SetPosition({0.0F, previousPosition.y, z + approach->HalfSize()});
  finish->Owner().SetActive(true);
  finish->MoveUp(pools->GetHugePlatformController(look));
  PlatformPlaced(GetEngine()).Raise(*approach, true);
}

float IngameManager::CalculateXAxis(PlatformCreationType creationType,
                                    const glm::vec3& previousPlatformPos) {
  if (RoundHalfToEven(previousPlatformPos.x) != 0.0) {
    return 0.0F;
  }
  Random& random = GetEngine().Rng();
  auto randomSide = [&] { return random.Value() <= kSideThreshold ? -kLaneOffset : kLaneOffset; };
  switch (creationType) {
    case PlatformCreationType::RANDOM:
      return randomSide();
    case PlatformCreationType::SYMMETRY_LEFT:
      return -kLaneOffset;
    case PlatformCreationType::SYMMETRY_RIGHT:
      return kLaneOffset;
    case PlatformCreationType::WAVE: {
      // Look behind the previous platform for the side platform laid before it, and swing to
      // the other side.
      const PlatformController* previous = previousPlatform_.Get();
      const float distance = previous != nullptr ? 2.0F * previous->HalfSize() : 0.0F;
      const glm::vec3 backward = -GetTransform().Forward();
      const glm::quat upright(1.0F, 0.0F, 0.0F, 0.0F);
      PhysicsWorld& physics = GetEngine().Physics();
      const bool left =
          physics
              .BoxCast({-kLaneOffset, 0.0F, previousPlatformPos.z}, kLookBackHalfExtents, upright,
                       backward, distance, platformLayerMask)
              .has_value();
      const bool right =
          physics
              .BoxCast({kLaneOffset, 0.0F, previousPlatformPos.z}, kLookBackHalfExtents, upright,
                       backward, distance, platformLayerMask)
              .has_value();
      if (left) {
        return kLaneOffset;
      }
      if (right) {
        return -kLaneOffset;
      }
      return randomSide();
    }
  }
  return 0.0F;
}

}  // namespace skyhop
