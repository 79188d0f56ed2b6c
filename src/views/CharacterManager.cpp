#include "views/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/SharedEnums.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesManager.h"
#include "views/CharacterViewController.h"
#include "views/ViewManager.h"

namespace skyhop {

namespace {
constexpr int kCharacterFrameRate = 60;
// The scan for the nearest clone only considers clones closer than this.
constexpr float kNearestSearchBound = 1000.0F;
// Pointer speed is in reference pixels per second; a tenth of it reads as units per second.
constexpr float kPointerSpeedDivisor = 10.0F;
}  // namespace

void CharacterManager::Start() {
  Engine& engine = GetEngine();
  engine.Clock().SetTargetFrameRate(kCharacterFrameRate);
  if (ViewManager* views = ViewManager::Instance(engine)) {
    views->OnShowView(ViewType::CHARACTER_VIEW);
  }
  ServicesManager* services = ServicesManager::Instance(engine);
  if (services == nullptr) {
    return;
  }
  const CharacterContainer& roster = services->GetCharacterContainer();
  const auto& templates = roster.CharacterInforControllers();
  if (templates.empty()) {
    return;
  }
  const int last = static_cast<int>(templates.size()) - 1;
  currentCharacterIndex = std::clamp(roster.SelectedCharacterIndex(), 0, last);
  for (int i = 0; i <= last; ++i) {
    const CharacterInforController* source = templates[static_cast<std::size_t>(i)].Get();
    if (source == nullptr) {
      continue;
    }
    (void)source->Mesh();  // the clone shows the body the template builds on first use
    GameObject& clone =
        engine.Objects().Clone(source->Owner(), glm::vec3(0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    auto* character = clone.GetComponent<CharacterInforController>();
    character->SetSequenceNumber(i);
    clone.GetTransform().SetLocalScale(glm::vec3(1.0F));
    clone.GetTransform().SetPosition(
        {0.0F, 0.0F, characterSpace * static_cast<float>(i - currentCharacterIndex)});
    listCharacterInforController.emplace_back(character);
  }
  CharacterInforController* current =
      listCharacterInforController.at(static_cast<std::size_t>(currentCharacterIndex)).Get();
  currentCharacterController = current;
  current->GetTransform().SetLocalScale(glm::vec3(characterScale));
  ShowOnCharacterView(*current);
}

void CharacterManager::Update() {
  const Pointer& pointer = GetEngine().Input();
  if (pointer.WentDown() && !isSnaping) {
    isClickedOnButton = GetEngine().Ui().SelectedControl() != nullptr;
    firstTouchPos = pointer.Position();
    firstTouchTime = static_cast<float>(GetEngine().Clock().Time());
  } else if (pointer.IsHeld() && !isSnaping && !isClickedOnButton) {
    Drag();
  }
  if (pointer.WentUp() && !isSnaping && !isClickedOnButton) {
    Release();
  }
  ReadKeys();
}

void CharacterManager::ReadKeys() {
  const Keyboard& keys = GetEngine().Keys();
  const bool left = keys.WentDown(Keyboard::Key::Left);
  if (isSnaping || left == keys.WentDown(Keyboard::Key::Right)) {
    return;
  }
  // The row runs along +z from left to right on screen, in roster order.
  const auto current =
      std::find_if(listCharacterInforController.begin(), listCharacterInforController.end(),
                   [this](const Ref<CharacterInforController>& entry) {
                     return entry.Get() == currentCharacterController.Get();
                   });
  if (current == listCharacterInforController.end() ||
      (left ? current == listCharacterInforController.begin()
            : std::next(current) == listCharacterInforController.end())) {
    return;
  }
  CharacterInforController* target = (left ? std::prev(current) : std::next(current))->Get();
  if (target == nullptr) {
    return;
  }
  SnapTo(target, -target->GetTransform().Position().z);
}

void CharacterManager::Drag() {
  const glm::vec2 position = GetEngine().Input().Position();
  const auto now = static_cast<float>(GetEngine().Clock().Time());
  // Measured in the layout's reference pixels, so the same thumb movement turns the row alike on
  // a small phone, a large one and a desktop window.
  const Screen& screen = GetEngine().GetScreen();
  const float pixelsPerUnit =
      Canvas::ScaleFor({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  const float dx = (firstTouchPos.x - position.x) / pixelsPerUnit;
  if (std::abs(dx) <= swipeThresholdX) {
    return;
  }
  const float elapsed = now - firstTouchTime;
  if (elapsed <= 0.0F) {
    return;  // no time has passed: the speed would be infinite
  }
  const glm::vec3 direction =
      dx < 0.0F ? glm::vec3(0.0F, 0.0F, 1.0F) : glm::vec3(0.0F, 0.0F, -1.0F);
  const float speed = std::abs(dx) / elapsed / kPointerSpeedDivisor;
  MoveRow(direction * speed * scrollSpeedFactor * GetEngine().Clock().DeltaTime());
  firstTouchPos = position;
  firstTouchTime = now;
}

void CharacterManager::Release() {
  float snapDistance = 0.0F;
  CharacterInforController* nearest = FindNearest(snapDistance);
  SnapTo(nearest, snapDistance);
}

void CharacterManager::SnapTo(CharacterInforController* target, float snapDistance) {
  if (ServicesManager* services = ServicesManager::Instance(GetEngine())) {
    SoundManager& sound = services->GetSoundManager();
    sound.PlaySound(sound.Tick());
  }
  isSnaping = true;
  if (target != nullptr && target != currentCharacterController.Get()) {
    currentCharacterController = target;
    ShowOnCharacterView(*target);
  }
  StartRoutine([this, snapDistance] { return CRSnapAndRotate(snapDistance); });
}

CharacterInforController* CharacterManager::FindNearest(float& snapDistance) const {
  // The clones are in ascending z, so the scan ends on the one nearest the centre; a tie goes
  // to the smaller z.
  CharacterInforController* nearest = nullptr;
  float bound = kNearestSearchBound;
  for (const Ref<CharacterInforController>& entry : listCharacterInforController) {
    if (CharacterInforController* character = entry.Get()) {
      const float z = character->GetTransform().Position().z;
      if (std::abs(z) < bound) {
        nearest = character;
        bound = -z;
      }
    }
  }
  if (nearest != nullptr) {
    snapDistance = bound;
    return nearest;
  }
  // Dragged far past an end of the row: bring back the end that is nearest.
  for (const Ref<CharacterInforController>& entry : listCharacterInforController) {
    if (CharacterInforController* character = entry.Get()) {
      const float z = character->GetTransform().Position().z;
      if (nearest == nullptr || std::abs(z) < std::abs(snapDistance)) {
        nearest = character;
        snapDistance = -z;
      }
    }
  }
  return nearest;
}

Routine CharacterManager::CRSnapAndRotate(float snapDistance) {
  const float total = std::abs(snapDistance);
  const float speed = total / snapingCharacterTime;
  const float sign = total > 0.0F ? snapDistance / total : 0.0F;
  float moved = 0.0F;
  while (std::abs(moved) < total) {
    const float reach = std::abs(total - std::abs(moved));
    const float step = std::clamp(sign * speed * GetEngine().Clock().DeltaTime(), -reach, reach);
    MoveRow({0.0F, 0.0F, step});
    moved += step;
    co_await NextFrame();
  }
  isSnaping = false;
}

void CharacterManager::PlayUnlockCelebration() const {
  for (const Ref<ParticleSystem>& effect : unlockConfettiEffects) {
    if (ParticleSystem* confetti = effect.Get()) {
      confetti->Stop();  // a second purchase straight after the first gets its own burst
      confetti->Play();
    }
  }
}

void CharacterManager::MoveRow(const glm::vec3& step) const {
  for (const Ref<CharacterInforController>& entry : listCharacterInforController) {
    if (CharacterInforController* character = entry.Get()) {
      character->MoveByVector(step);
      ApplyDistanceScale(*character);
    }
  }
}

void CharacterManager::ApplyDistanceScale(CharacterInforController& character) const {
  const float distance = std::abs(character.GetTransform().Position().z);
  const float half = characterSpace * 0.5F;
  float scale = 1.0F;
  if (distance < half) {
    scale = 1.0F + (characterScale - 1.0F) * std::clamp(1.0F - distance / half, 0.0F, 1.0F);
  }
  character.GetTransform().SetLocalScale(glm::vec3(scale));
}

void CharacterManager::ShowOnCharacterView(CharacterInforController& character) {
  if (ViewManager* views = ViewManager::Instance(GetEngine())) {
    if (CharacterViewController* view = views->GetCharacterViewController()) {
      view->UpdateCharacterInfor(character);
    }
  }
}

}  // namespace skyhop
