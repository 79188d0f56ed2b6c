#include "content/art/PlayerTemplate.h"

#include "common/GameLayers.h"
#include "content/art/LevelArt.h"
#include "content/art/Palette.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"

namespace skyhop::player_template {

namespace {
// The body's centre above the player's feet: the body's bottom sits on the ground.
constexpr float kBodyHeight = 0.48F;

ParticleSystem& AddFlames(GameObject& object, const Color& inner, const Color& outer, float rise) {
  auto& flames = object.AddComponent<ParticleSystem>();
  flames.main.looping = true;
  flames.main.startLifetime = {0.4F, 0.8F};
  flames.main.startSpeed = {0.6F, 1.6F};
  flames.main.startSize = {0.18F, 0.34F};
  flames.main.startColor = {inner, outer};
  flames.main.gravity = {0.0F, rise, 0.0F};
  flames.main.maxParticles = 60;
  flames.emission.rateOverTime = 40.0F;
  flames.shape.type = EmitShape::Sphere;
  flames.shape.radius = 0.5F;
  flames.look.blend = BlendMode::Additive;
  return flames;
}
}  // namespace

PlayerController& MakePlayer(Engine& engine) {
  GameObject& root = engine.CreateObject("Player");
  auto& player = root.AddComponent<PlayerController>();

  GameObject& body = engine.CreateObject("Body", &root);
  body.SetLayer(GameLayers::kPlayer);
  body.GetTransform().SetLocalPosition({0.0F, kBodyHeight, 0.0F});
  const std::shared_ptr<const Mesh> mesh = level_art::PlayerBody();
  auto& filter = body.AddComponent<MeshFilter>(mesh);
  auto& renderer = body.AddComponent<MeshRenderer>(std::make_shared<Material>(Color{}));
  renderer.SetCastsBlobShadow(true);
  auto& collider = body.AddComponent<MeshCollider>(mesh);
  auto& rigid = body.AddComponent<Rigidbody>(true);

  GameObject& shield = engine.CreateObject("Shield", &body);
  auto bubble = std::make_shared<Material>(
      Color{palette::kShieldBlue.r, palette::kShieldBlue.g, palette::kShieldBlue.b, 0.35F},
      BlendMode::Transparent);
  shield.AddComponent<MeshFilter>(level_art::ShieldBubble());
  shield.AddComponent<MeshRenderer>(bubble);
  shield.SetActive(false);

  GameObject& burned = engine.CreateObject("Burned Effect", &body);
  ParticleSystem& burnedEffect = AddFlames(burned, palette::kFireInner, palette::kFireOuter, 2.0F);
  burned.SetActive(false);
  GameObject& freezed = engine.CreateObject("Freezed Effect", &body);
  ParticleSystem& freezedEffect = AddFlames(freezed, palette::kIceEdge, palette::kIceBody, -0.5F);
  freezedEffect.look.blend = BlendMode::Transparent;
  freezedEffect.look.form = ParticleForm::Square;
  freezed.SetActive(false);

  player.meshFilter = filter;
  player.meshRenderer = renderer;
  player.meshCollider = collider;
  player.playerRigid = rigid;
  player.shieldTrans = shield;
  player.burnedEffect = burnedEffect;
  player.freezedEffect = freezedEffect;
  player.platformLayerMask = GameLayers::kPlatformMask;
  player.obstacleLayerMask = GameLayers::kObstacleMask;
  player.finishLayerMask = GameLayers::kFinishMask;
  player.listCharacterLook.push_back(
      {std::make_shared<CharacterBody>(mesh), std::make_shared<Material>(Color{})});
  return player;
}

}  // namespace skyhop::player_template
