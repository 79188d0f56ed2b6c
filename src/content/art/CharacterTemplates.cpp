#include "content/art/CharacterTemplates.h"

#include <memory>

#include "content/art/CharacterArt.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "services/CharacterContainer.h"

namespace skyhop::character_templates {

namespace {
// The carousel's camera looks along -x; a quarter turn shows the face, a little less shows the
// side too, which reads better than a flat front.
constexpr float kShowcaseYaw = 68.0F;
}  // namespace

std::vector<Ref<CharacterInforController>> MakeCharacters(
    Engine& engine, GameObject& holder, const std::vector<CharacterDescription>& roster) {
  std::vector<Ref<CharacterInforController>> records;
  records.reserve(roster.size());
  for (const CharacterDescription& description : roster) {
    GameObject& root = engine.CreateObject("Character " + description.name, &holder);
    GameObject& model = engine.CreateObject("Model", &root);
    model.GetTransform().SetLocalScale(glm::vec3(kShowcaseScale));
    model.GetTransform().SetLocalEulerAngles({0.0F, kShowcaseYaw, 0.0F});
    // The model stands on its feet once the body is built (CharacterInforController::Mesh).
    auto& filter = model.AddComponent<MeshFilter>();
    // White, so the vertex colours show as painted; the carousel tints its own copies.
    auto material = std::make_shared<Material>(Color{});
    material->SetName(description.name);
    auto& renderer = model.AddComponent<MeshRenderer>(std::move(material));
    renderer.SetCastsBlobShadow(true);

    auto& record = root.AddComponent<CharacterInforController>();
    record.characterName = description.name;
    record.characterPrice = description.price;
    record.lockedColor = description.lockedColor;
    record.unlockedColor = description.unlockedColor;
    record.meshFilter = filter;
    record.body = std::make_shared<CharacterBody>(
        [description] { return character_art::BuildBody(description); });
    record.meshRenderer = renderer;
    records.emplace_back(record);
  }
  return records;
}

std::vector<CharacterLook> LooksOf(const CharacterContainer& roster) {
  std::vector<CharacterLook> looks;
  for (const Ref<CharacterInforController>& entry : roster.CharacterInforControllers()) {
    if (const CharacterInforController* character = entry.Get()) {
      looks.push_back({character->Body(), character->Material()});
    }
  }
  return looks;
}

}  // namespace skyhop::character_templates
