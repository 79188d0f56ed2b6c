/*
 * Serves platforms, items and obstacles by reuse first and cloning second. The three getters
 * differ in the key they compare and in whether a fresh clone is switched off; the search, the
 * cloning and the growth of the pool happen in one shared function template. Platform templates
 * are grouped by look, so a platform request first picks a group and then matches look and size
 * together. The remaining queries read the templates alone and leave the pools untouched.
 */
#include "level_objects/PoolManager.h"

#include <algorithm>
#include <string>

#include "common/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {

// The one lookup all pools share: the oldest free clone with the key, else a clone of the first
// template with the key. `free` is the element's own flag only: a clone still parented under an
// inactive platform is busy.
template <class T, class Key, class KeyOf>
T* TakeFromPool(Engine& engine, std::vector<Ref<T>>& pool, const std::vector<Ref<T>>& templates,
                Key key, KeyOf keyOf, bool deactivateClone) {
  // A hit is returned still inactive and nothing marks it as taken: until the caller switches it
  // on, a second request with the same key gets the same object.
  for (const Ref<T>& element : pool) {
    if (T* candidate = element.Get();
        candidate != nullptr && !candidate->Owner().ActiveSelf() && keyOf(*candidate) == key) {
      return candidate;
    }
  }
  for (const Ref<T>& templ : templates) {
    if (const T* source = templ.Get(); source != nullptr && keyOf(*source) == key) {
      GameObject& clone = engine.Objects().Clone(source->Owner(), glm::vec3(0.0F),
                                                 glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
      // With this set, a fresh clone reaches the caller in the same state as a reused one.
      if (deactivateClone) {
        clone.SetActive(false);
      }
      T* element = clone.GetComponent<T>();
      pool.emplace_back(element);
      return element;
    }
  }
  return nullptr;
}

}  // namespace

ItemController* PoolManager::GetItemController(ItemType itemType) {
  ItemController* item = TakeFromPool(
      GetEngine(), listItemController_, itemControllerTemplates, itemType,
      [](const ItemController& c) { return c.GetItemType(); }, true);
  // Reached when neither a free clone nor a template matched. A fully busy pool alone does not
  // lead here, because it grows by a clone instead.
  if (item == nullptr) {
    LogError("the level has no item template of kind " + std::string(EnumName(itemType)) +
             "; check the Ingame scene's pools");
  }
  return item;
}

ObstacleController* PoolManager::GetObstacleController(ObstacleType obstacleType) {
  ObstacleController* obstacle = TakeFromPool(
      GetEngine(), listObstacleController_, obstacleControllerTemplates, obstacleType,
      [](const ObstacleController& c) { return c.GetObstacleType(); }, true);
  if (obstacle == nullptr) {
    LogError("the level has no obstacle template of kind " + std::string(EnumName(obstacleType)) +
             "; check the Ingame scene's pools");
  }
  return obstacle;
}

namespace {
// The result points into `configurations`, so it is valid only while that vector is left
// unchanged. When two entries share a look the first one wins.
const PlatformTemplateConfiguration* FindLook(
    const std::vector<PlatformTemplateConfiguration>& configurations, PlatformType look) {
  for (const PlatformTemplateConfiguration& configuration : configurations) {
    if (configuration.GetPlatformType() == look) {
      return &configuration;
    }
  }
  return nullptr;
}

// Lets look and size travel as the single key the shared lookup compares, so GREEN with SMALL does
// not match GREEN with BIG.
struct PlatformKey {
  PlatformType look;
  PlatformSize size;
  bool operator==(const PlatformKey&) const = default;
};
}  // namespace

PlatformController* PoolManager::GetPlatformController(PlatformType platformType,
                                                       PlatformSize platformSize) {
  // Used when the look has no group: the pool is still searched, and if that fails the empty list
  // leads to null and the error line.
  static const std::vector<Ref<PlatformController>> kNoTemplates;
  const PlatformTemplateConfiguration* look =
      FindLook(platformTemplateConfigurations, platformType);
  const auto& templates = look != nullptr ? look->PlatformControllerTemplates() : kNoTemplates;
  PlatformController* platform = TakeFromPool(
      GetEngine(), listPlatformController_, templates, PlatformKey{platformType, platformSize},
      [](const PlatformController& c) {
        // The look is read from the platform itself, not taken from its group, so a template
        // listed under one look but marked with another is skipped.
        return PlatformKey{c.GetPlatformType(), c.GetPlatformSize()};
      },
      false);
  if (platform == nullptr) {
    LogError("the level has no platform template of look " + std::string(EnumName(platformType)) +
             " and size " + std::string(EnumName(platformSize)) +
             "; check the Ingame scene's pools");
  }
  return platform;
}

// The fallback covers only a look without a group. A group that exists but holds no HUGE template
// gives null, and the other looks are not tried.
const PlatformController* PoolManager::GetHugePlatformController(PlatformType platformType) const {
  const PlatformTemplateConfiguration* look =
      FindLook(platformTemplateConfigurations, platformType);
  if (look == nullptr && !platformTemplateConfigurations.empty()) {
    look = &platformTemplateConfigurations.front();
  }
  if (look == nullptr) {
    return nullptr;
  }
  for (const Ref<PlatformController>& templ : look->PlatformControllerTemplates()) {
    if (templ && templ->GetPlatformSize() == PlatformSize::HUGE) {
      return templ.Get();
    }
  }
  return nullptr;
}

// Keeps the order of `wanted`, and a missing pair listed there twice is reported twice.
std::vector<std::pair<PlatformType, PlatformSize>> PoolManager::MissingPlatformTemplates(
    const std::vector<std::pair<PlatformType, PlatformSize>>& wanted) const {
  std::vector<std::pair<PlatformType, PlatformSize>> missing;
  for (const auto& [type, size] : wanted) {
    const PlatformSize wantedSize = size;  // a lambda cannot capture a binding under clang 14
    const PlatformTemplateConfiguration* look = FindLook(platformTemplateConfigurations, type);
    // The null test must come first, since the search goes through `look`; a look without a group
    // therefore counts as missing.
    const bool found =
        look != nullptr && std::any_of(look->PlatformControllerTemplates().begin(),
                                       look->PlatformControllerTemplates().end(),
                                       [&](const Ref<PlatformController>& t) {
                                         return t && t->GetPlatformSize() == wantedSize;
                                       });
    if (!found) {
      missing.emplace_back(type, size);
    }
  }
  return missing;
}

// Logs nothing and ignores clones, so it can be asked ahead of a request that would otherwise end
// in an error line.
bool PoolManager::HasItemTemplate(ItemType itemType) const {
  return std::any_of(
      itemControllerTemplates.begin(), itemControllerTemplates.end(),
      [&](const Ref<ItemController>& t) { return t && t->GetItemType() == itemType; });
}

bool PoolManager::HasObstacleTemplate(ObstacleType obstacleType) const {
  return std::any_of(
      obstacleControllerTemplates.begin(), obstacleControllerTemplates.end(),
      [&](const Ref<ObstacleController>& t) { return t && t->GetObstacleType() == obstacleType; });
}

}  // namespace skyhop
