/*
 * Builds the inactive templates that the effect manager clones: four particle bursts and a flat
 * landing mark. Each burst maker creates a switched-off root, puts a one-shot particle system on
 * it and hangs further systems on child objects. AddBurst sets the timing and count, then a helper
 * such as Sparks or Flash sets motion and look, and any lines after that override the helper, so
 * their order matters. A maker returns the system on the root, and MakeEffectManager stores it in
 * the manager's matching field.
 */
#include "content/art/EffectTemplates.h"

#include <memory>
#include <string>

#include "content/art/Palette.h"
#include "effects/EffectManager.h"
#include "effects/SquareController.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace skyhop::effect_templates {

namespace {

// Where the player's body sits above its feet: the explosion flies off the body, not the floor.
constexpr float kBodyCentreHeight = 0.48F;

constexpr Color kWarmWhite{1.0F, 0.97F, 0.85F, 1.0F};
constexpr Color kPaleGold{1.0F, 0.93F, 0.55F, 1.0F};
constexpr Color kPaleRed{1.0F, 0.62F, 0.62F, 1.0F};
constexpr Color kPaleBlue{0.72F, 0.90F, 1.0F, 1.0F};
constexpr Color kSparkOrange{1.0F, 0.55F, 0.15F, 1.0F};
// Already translucent, so smoke starts at this alpha and the fade over its life works down from
// there.
constexpr Color kSmoke{0.93F, 0.93F, 0.96F, 0.8F};

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Opaque for most of the life, then gone: bright pops that do not blink out.
ColorGradient FadeOutLate() {
  // The keys are white and differ only in alpha, so the gradient carries just the fade and leaves
  // the hue to startColor.
  return {{0.0F, Color{}}, {0.6F, Color{}}, {1.0F, WithAlpha(Color{}, 0.0F)}};
}
ColorGradient FadeOut() {
  return {{0.0F, Color{}}, {1.0F, WithAlpha(Color{}, 0.0F)}};
}

// A one-shot layer of an effect: everything comes out in one burst, nothing streams.
ParticleSystem& AddBurst(GameObject& object, int minCount, int maxCount) {
  auto& system = object.AddComponent<ParticleSystem>();
  system.main.duration = 0.2F;
  system.main.looping = false;
  system.emission.rateOverTime = 0.0F;
  system.emission.bursts = {ParticleBurst{0.0F, minCount, maxCount, 1, 0.1F}};
  // The cap equals the largest burst: with counts of 22 to 28, all 28 particles still fit. Raising
  // one without the other would cut the burst short.
  system.main.maxParticles = maxCount;
  return system;
}

// A further layer below the effect's root. The pool plays the root; the layers start with the
// root's object being switched on.
ParticleSystem& AddLayer(Engine& engine, GameObject& root, std::string name, int minCount,
                         int maxCount) {
  GameObject& layer = engine.CreateObject(std::move(name), &root);
  ParticleSystem& system = AddBurst(layer, minCount, maxCount);
  system.main.playOnEnable = true;
  return system;
}

// Sparks thrown out in every direction, slowing and sinking as they dim.
void Sparks(ParticleSystem& system, const Color& a, const Color& b, float minSpeed,
            float maxSpeed) {
  system.main.startLifetime = {0.35F, 0.6F};
  system.main.startSpeed = {minSpeed, maxSpeed};
  system.main.startSize = {0.16F, 0.3F};
  system.main.startColor = {a, b};
  system.main.drag = 3.0F;
  system.main.gravity = {0.0F, -3.0F, 0.0F};
  system.shape.type = EmitShape::Sphere;
  system.shape.radius = 0.15F;
  // The size curve scales the start size, so a spark of 0.3 ends at 0.06.
  system.overLife.size = {{0.0F, 1.0F}, {1.0F, 0.2F}};
  system.overLife.color = FadeOutLate();
  system.look.form = ParticleForm::Disc;
  system.look.blend = BlendMode::Transparent;
}

// One soft glow that swells and fades: the moment of the pick-up.
void Flash(ParticleSystem& system, const Color& color, float size, float seconds) {
  // Equal ends turn each range into a fixed value. With no speed and no radius the glow stays
  // where it is emitted, for exactly `seconds`.
  system.main.startLifetime = {seconds, seconds};
  system.main.startSpeed = {0.0F, 0.0F};
  system.main.startSize = {size, size};
  system.main.startColor = {color, color};
  system.shape.type = EmitShape::Sphere;
  system.shape.radius = 0.0F;
  // For the coin's flash, size 2.4 over 0.24 seconds, this starts at 0.84, reaches 2.4 after about
  // 0.1 seconds and ends at 2.76.
  system.overLife.size = {{0.0F, 0.35F}, {0.4F, 1.0F}, {1.0F, 1.15F}};
  system.overLife.color = FadeOut();
  system.look.form = ParticleForm::SoftDisc;
  system.look.blend = BlendMode::Additive;
}

// A flat ring of dots racing outward: squashing the sphere leaves only level directions.
void Ring(ParticleSystem& system, const Color& color, float speed) {
  system.main.startLifetime = {0.32F, 0.38F};
  // One speed for all dots, with nearly equal lifetimes, keeps them abreast. A wide range here
  // would smear the ring into a disc.
  system.main.startSpeed = {speed, speed};
  system.main.startSize = {0.13F, 0.18F};
  system.main.startColor = {color, kWarmWhite};
  system.main.drag = 3.5F;
  system.shape.type = EmitShape::Sphere;
  system.shape.radius = 0.05F;
  system.shape.fromShell = true;
  system.shape.scale = {1.0F, 0.02F, 1.0F};
  system.overLife.color = FadeOut();
  system.look.form = ParticleForm::Disc;
  system.look.blend = BlendMode::Transparent;
}

// A few diamonds drifting up and twinkling out after the pop.
void Glitter(ParticleSystem& system, const Color& color) {
  system.main.startLifetime = {0.6F, 0.95F};
  system.main.startSpeed = {0.6F, 1.6F};
  system.main.startSize = {0.16F, 0.26F};
  system.main.startColor = {color, kWarmWhite};
  // A fixed 45 degrees stands the square on its corner, which makes the diamond; the spin below
  // then goes either way.
  system.main.startRotation = {45.0F, 45.0F};
  system.main.angularVelocity = {-180.0F, 180.0F};
  // Positive y, so this pulls upward and keeps the diamonds rising while drag takes their first
  // speed away.
  system.main.gravity = {0.0F, 1.8F, 0.0F};
  system.main.drag = 1.5F;
  system.shape.type = EmitShape::Sphere;
  system.shape.radius = 0.35F;
  // Ends at size zero, so the diamonds vanish without a colour fade.
  system.overLife.size = {{0.0F, 0.4F}, {0.25F, 1.0F}, {1.0F, 0.0F}};
  system.look.form = ParticleForm::Square;
  system.look.blend = BlendMode::Additive;
}

// The root is switched off before callers add anything to it. Layers are set to play on enable, so
// below an active root they could start on the template itself.
GameObject& EffectRoot(Engine& engine, GameObject& holder, std::string name) {
  GameObject& root = engine.CreateObject(std::move(name), &holder);
  root.SetActive(false);
  return root;
}

// The sparks sit on the root because the pool plays the returned system. The glitter layer lives
// up to 0.95 seconds against 0.6 for the sparks, so the effect is not over when the root's own
// particles are gone.
ParticleSystem& MakeCoinBurst(Engine& engine, GameObject& holder) {
  GameObject& root = EffectRoot(engine, holder, "Coin Pick-up");
  ParticleSystem& sparks = AddBurst(root, 22, 28);
  Sparks(sparks, palette::kCoinGold, kPaleGold, 3.0F, 6.5F);
  Flash(AddLayer(engine, root, "Flash", 1, 1), palette::kCoinGold, 2.4F, 0.24F);
  Ring(AddLayer(engine, root, "Ring", 18, 18), kPaleGold, 5.0F);
  Glitter(AddLayer(engine, root, "Glitter", 5, 7), kPaleGold);
  return sparks;
}

// Has the coin burst's structure, with a pull layer in place of the glitter: dots run inward while
// the sparks and the ring run outward.
ParticleSystem& MakeMagnetBurst(Engine& engine, GameObject& holder) {
  GameObject& root = EffectRoot(engine, holder, "Magnet Pick-up");
  ParticleSystem& sparks = AddBurst(root, 24, 30);
  Sparks(sparks, palette::kMagnetRed, palette::kMagnetTip, 3.5F, 7.0F);
  Flash(AddLayer(engine, root, "Flash", 1, 1), palette::kMagnetRed, 2.8F, 0.28F);
  // Dots drawn in from a wide sphere: the pull the magnet is about to exert on the coins.
  ParticleSystem& pull = AddLayer(engine, root, "Pull", 26, 30);
  pull.main.startLifetime = {0.42F, 0.48F};
  // Negative speed sends the dots towards the centre. In 0.42 to 0.48 seconds they cover about 1.4
  // to 1.6 units, close to the radius of 1.6 below, so they die near the middle. Change speed,
  // lifetime and radius together, or they stop short or shoot through.
  pull.main.startSpeed = {-3.4F, -3.4F};
  pull.main.startSize = {0.14F, 0.22F};
  pull.main.startColor = {kPaleRed, kWarmWhite};
  pull.shape.type = EmitShape::Sphere;
  pull.shape.radius = 1.6F;
  // Starting on the shell gives every dot the full distance to travel; dots born inside would
  // cross the centre.
  pull.shape.fromShell = true;
  // The reverse of the other fades: the dots appear gradually at the rim and are opaque when they
  // arrive, where the shrinking size takes over.
  pull.overLife.color = {{0.0F, WithAlpha(Color{}, 0.0F)}, {0.3F, Color{}}, {1.0F, Color{}}};
  pull.overLife.size = {{0.0F, 1.0F}, {1.0F, 0.3F}};
  pull.look.form = ParticleForm::Disc;
  pull.look.blend = BlendMode::Transparent;
  Ring(AddLayer(engine, root, "Ring", 20, 20), kPaleRed, 5.5F);
  return sparks;
}

// Here the bubble is the root's system and the sparks are only a layer, so the returned reference
// is the bubble's.
ParticleSystem& MakeShieldBurst(Engine& engine, GameObject& holder) {
  GameObject& root = EffectRoot(engine, holder, "Shield Pick-up");
  // A bubble of dots blown up from the shield and slowing as it pops.
  ParticleSystem& bubble = AddBurst(root, 38, 44);
  bubble.main.startLifetime = {0.45F, 0.55F};
  // The narrow speed range keeps the dots on one expanding sphere, and the strong drag brakes them
  // together.
  bubble.main.startSpeed = {4.0F, 4.4F};
  bubble.main.startSize = {0.14F, 0.2F};
  bubble.main.startColor = {palette::kShieldBlue, palette::kShieldRim};
  bubble.main.drag = 4.0F;
  bubble.shape.type = EmitShape::Sphere;
  bubble.shape.radius = 0.35F;
  bubble.shape.fromShell = true;
  bubble.overLife.color = FadeOutLate();
  bubble.look.form = ParticleForm::Disc;
  bubble.look.blend = BlendMode::Transparent;
  Flash(AddLayer(engine, root, "Flash", 1, 1), palette::kShieldBlue, 3.0F, 0.3F);
  Sparks(AddLayer(engine, root, "Sparks", 12, 16), kPaleBlue, palette::kShieldRim, 2.5F, 5.0F);
  Glitter(AddLayer(engine, root, "Glitter", 6, 8), kPaleBlue);
  return bubble;
}

// The root throws the chunks, while flash, sparks and smoke are layers moved up to the body's
// centre, since the effect's origin is at the feet.
ParticleSystem& MakePlayerExplosion(Engine& engine, GameObject& holder) {
  GameObject& root = EffectRoot(engine, holder, "Player Explosion");
  // Chunks of the body flying off its own surface; the manager hands the body's mesh in.
  ParticleSystem& chunks = AddBurst(root, 42, 50);
  chunks.main.startLifetime = {0.9F, 1.4F};
  chunks.main.startSpeed = {4.0F, 8.5F};
  chunks.main.startSize = {0.14F, 0.3F};
  chunks.main.startColor = {palette::kPlayerBody, kWarmWhite};
  chunks.main.angularVelocity = {-540.0F, 540.0F};
  chunks.main.gravity = {0.0F, -16.0F, 0.0F};
  chunks.main.drag = 0.6F;
  // No shape mesh is set here, so one must be supplied before the effect plays.
  chunks.shape.type = EmitShape::Mesh;
  chunks.shape.position = {0.0F, kBodyCentreHeight, 0.0F};
  chunks.shape.randomizeDirection = 0.35F;
  // Solid pieces cannot fade, so they shrink away at the end of their flight.
  chunks.overLife.size = {{0.0F, 1.0F}, {0.7F, 1.0F}, {1.0F, 0.0F}};
  chunks.look.form = ParticleForm::Mesh;
  // The box has an edge of one unit, so startSize is directly the edge of a chunk, 0.14 to 0.3.
  chunks.look.mesh =
      std::make_shared<const Mesh>(MeshBuilder::RoundedBox(glm::vec3(1.0F), 0.22F, 1));
  chunks.look.blend = BlendMode::Opaque;
  chunks.look.lit = true;

  const glm::vec3 bodyCentre{0.0F, kBodyCentreHeight, 0.0F};
  ParticleSystem& flash = AddLayer(engine, root, "Flash", 1, 1);
  Flash(flash, kPaleGold, 4.2F, 0.3F);
  flash.shape.position = bodyCentre;

  ParticleSystem& sparks = AddLayer(engine, root, "Sparks", 28, 34);
  Sparks(sparks, kSparkOrange, palette::kFireInner, 7.0F, 13.0F);
  // These lines must follow Sparks, which sets its own gravity of -3 and radius of 0.15 and would
  // overwrite them.
  sparks.main.gravity = {0.0F, -6.0F, 0.0F};
  sparks.shape.radius = 0.3F;
  sparks.shape.position = bodyCentre;

  ParticleSystem& smoke = AddLayer(engine, root, "Smoke", 9, 12);
  // The short delay lets the flash show before the smoke covers it.
  smoke.main.startDelay = 0.05F;
  smoke.main.startLifetime = {0.8F, 1.3F};
  smoke.main.startSpeed = {0.8F, 2.0F};
  smoke.main.startSize = {1.0F, 1.5F};
  smoke.main.startColor = {kSmoke, WithAlpha(kWarmWhite, 0.45F)};
  smoke.main.startRotation = {0.0F, 360.0F};
  smoke.main.gravity = {0.0F, 1.2F, 0.0F};
  smoke.main.drag = 1.2F;
  smoke.shape.type = EmitShape::Sphere;
  smoke.shape.radius = 0.45F;
  smoke.shape.position = bodyCentre;
  // A puff of start size 1.5 grows from 0.75 to 2.7 while it fades.
  smoke.overLife.size = {{0.0F, 0.5F}, {1.0F, 1.8F}};
  smoke.overLife.color = FadeOut();
  smoke.look.form = ParticleForm::SoftDisc;
  smoke.look.blend = BlendMode::Transparent;
  return chunks;
}

// A rounded square frame around a faint fill, a hair above the floor it marks. The mark's
// object squashes it to a tenth of its height.
std::shared_ptr<const Mesh> LandingMarkMesh() {
  constexpr float kOuter = 1.5F;
  constexpr float kBar = 0.2F;
  constexpr float kHeight = 0.3F;
  // The frame's bars are centred here and 0.3 high, so they span 0.07 to 0.37. Squashed to a
  // tenth, that is 0.007 to 0.037 above the floor, enough to keep the mark off the surface it lies
  // on.
  constexpr float kLift = 0.22F;
  const Color frame{1.0F, 1.0F, 1.0F, 1.0F};
  const Color fill{1.0F, 1.0F, 1.0F, 0.28F};
  MeshBuilder builder;
  // Centre line of a bar: (1.5 - 0.2) / 2 = 0.65, which puts its outer edge at 0.75, half of
  // kOuter.
  const float side = (kOuter - kBar) * 0.5F;
  for (const float sign : {-1.0F, 1.0F}) {
    builder.Add(MeshBuilder::Box({kOuter, kHeight, kBar}),
                MeshBuilder::Placement({0.0F, kLift, sign * side}), frame);
    // Shortened by both crossbars to 1.1, so the bars meet without overlapping. The material is
    // transparent, and doubled corners would blend twice and stand out.
    builder.Add(MeshBuilder::Box({kBar, kHeight, kOuter - 2.0F * kBar}),
                MeshBuilder::Placement({sign * side, kLift, 0.0F}), frame);
  }
  // The fill covers just the 1.1 opening, for the same reason.
  builder.Add(MeshBuilder::Plane({kOuter - 2.0F * kBar, kOuter - 2.0F * kBar}),
              MeshBuilder::Placement({0.0F, kLift, 0.0F}), fill);
  return builder.BuildShared();
}

SquareController& MakeLandingMark(Engine& engine, GameObject& holder) {
  GameObject& root = EffectRoot(engine, holder, "Landing Mark");
  root.AddComponent<MeshFilter>(LandingMarkMesh());
  auto material =
      std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 0.85F}, BlendMode::Transparent);
  // Unlit, so the white mark looks the same whatever the light.
  material->SetLit(false);
  material->SetName("Landing Mark");
  auto& mark = root.AddComponent<SquareController>();
  // The controller needs the renderer of its own object, so the reference is wired here.
  mark.meshRenderer = root.AddComponent<MeshRenderer>(std::move(material));
  return mark;
}

}  // namespace

// The manager's object is created without a parent, apart from the templates below `holder`. The
// templates must stay alive as long as the manager clones them.
EffectManager& MakeEffectManager(Engine& engine, GameObject& holder) {
  auto& effects = engine.CreateObject("EffectManager").AddComponent<EffectManager>();
  effects.collectCoinItemEffectTemplate = MakeCoinBurst(engine, holder);
  effects.collectMagnetItemEffectTemplate = MakeMagnetBurst(engine, holder);
  effects.collectShieldItemEffectTemplate = MakeShieldBurst(engine, holder);
  effects.playerExplodeEffectTemplate = MakePlayerExplosion(engine, holder);
  effects.squareControllerTemplate = MakeLandingMark(engine, holder);
  return effects;
}

}  // namespace skyhop::effect_templates
