#include "engine/ui/UiSystem.h"

namespace skyhop {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}
UiSystem::~UiSystem() = default;
void UiSystem::DispatchPointer() {}
void UiSystem::Draw(int /*width*/, int /*height*/) {}

}  // namespace skyhop
