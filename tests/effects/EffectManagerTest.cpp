#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/art/EffectTemplates.h"
#include "effects/EffectManager.h"
#include "effects/SquareController.h"
#include "engine/render/MeshBuilder.h"
#include "engine/runtime/Engine.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

class EffectManagerTest : public testing::Test {
 protected:
  EffectManagerTest() {
    engine.RunFrame();  // from here on every step sees a whole frame's time
    effects = &effect_templates::MakeEffectManager(engine, engine.CreateObject("templates"));
  }

  // Runs frames until `seconds` of game time have passed since `since`.
  void RunUntil(double since, double seconds) {
    while (engine.Clock().Time() - since < seconds) {
      engine.RunFrame();
    }
  }

  Engine engine{EngineConfig{}};
  EffectManager* effects = nullptr;
};

// The three pick-up bursts share one pool scheme; each is checked through its own list.
struct BurstKind {
  const char* name;
  std::function<void(EffectManager&, const glm::vec3&)> play;
  std::function<const std::vector<Ref<ParticleSystem>>&(const EffectManager&)> pool;
};

class BurstPoolTest : public EffectManagerTest, public testing::WithParamInterface<BurstKind> {};

TEST_P(BurstPoolTest, ThreeBurstsWithinTwoSecondsUseThreeObjectsAndALaterOneReusesTheFirst) {
  const BurstKind& kind = GetParam();
  const double firstPlayed = engine.Clock().Time();
  for (int i = 0; i < 3; ++i) {
    kind.play(*effects, {0.0F, 1.0F, 10.0F * static_cast<float>(i)});
    engine.RunFrame();
    EXPECT_GT(kind.pool(*effects)[static_cast<std::size_t>(i)]->ParticleCount(), 0U)
        << "a burst shows at once";
    RunUntil(engine.Clock().Time(), 0.5);
  }
  const auto& pool = kind.pool(*effects);
  ASSERT_EQ(pool.size(), 3U);
  for (const auto& burst : pool) {
    EXPECT_TRUE(burst->Owner().ActiveSelf());
  }

  RunUntil(firstPlayed, EffectManager::kParticleSeconds + 0.02);
  EXPECT_FALSE(pool[0]->Owner().ActiveSelf()) << "free after its two seconds";
  EXPECT_TRUE(pool[1]->Owner().ActiveSelf());

  const glm::vec3 there{5.0F, 1.0F, 42.0F};
  kind.play(*effects, there);
  EXPECT_EQ(kind.pool(*effects).size(), 3U) << "nothing new is cloned while one is free";
  EXPECT_TRUE(pool[0]->Owner().ActiveSelf());
  EXPECT_EQ(pool[0]->GetTransform().Position(), there);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BurstPoolTest,
    testing::Values(BurstKind{"coin", &EffectManager::PlayCollectCoinItemEffect,
                              &EffectManager::ListCollectCoinItemEffect},
                    BurstKind{"magnet", &EffectManager::PlayCollectMagnetItemEffect,
                              &EffectManager::ListCollectMagnetItemEffect},
                    BurstKind{"shield", &EffectManager::PlayCollectShieldItemEffect,
                              &EffectManager::ListCollectShieldItemEffect}),
    [](const testing::TestParamInfo<BurstKind>& param) { return param.param.name; });

TEST_F(EffectManagerTest, AnExplosionIsReusedAfterTwoSecondsAndTakesTheNewMeshAndRotation) {
  const auto body = std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F)));
  const auto otherBody = std::make_shared<const Mesh>(MeshBuilder::Sphere(0.5F));

  const double firstPlayed = engine.Clock().Time();
  effects->CreatePlayerExplodeEffect(body, {0.0F, 0.0F, 12.0F}, {0.0F, 90.0F, 0.0F});
  ASSERT_EQ(effects->ListPlayerExplodeEffect().size(), 1U);
  ParticleSystem& explosion = *effects->ListPlayerExplodeEffect()[0];
  EXPECT_EQ(explosion.shape.mesh, body);
  EXPECT_NEAR(explosion.shape.rotation.y, 90.0F, 1e-3F);
  EXPECT_EQ(explosion.GetTransform().Position(), glm::vec3(0.0F, 0.0F, 12.0F));
  EXPECT_GT(explosion.ParticleCount(), 0U);

  RunUntil(firstPlayed, EffectManager::kParticleSeconds + 0.02);
  EXPECT_FALSE(explosion.Owner().ActiveSelf());
  effects->CreatePlayerExplodeEffect(otherBody, {5.0F, 0.0F, 80.0F}, {0.0F, 30.0F, 0.0F});
  ASSERT_EQ(effects->ListPlayerExplodeEffect().size(), 1U);
  EXPECT_TRUE(explosion.Owner().ActiveSelf());
  EXPECT_EQ(explosion.shape.mesh, otherBody);
  EXPECT_NEAR(explosion.shape.rotation.y, 30.0F, 1e-3F);
  EXPECT_EQ(explosion.GetTransform().Position(), glm::vec3(5.0F, 0.0F, 80.0F));
}

TEST_F(EffectManagerTest, LandingMarksGrowAndFadeThenComeBackWithTheirOwnColourAndSize) {
  const double firstLanded = engine.Clock().Time();
  effects->CreateSquareEffect({0.0F, 0.0F, 3.0F});
  ASSERT_EQ(effects->ListSquareController().size(), 1U);
  SquareController& first = *effects->ListSquareController()[0];
  const Color authored =
      effects->squareControllerTemplate->meshRenderer->SharedMaterial()->GetColor();
  EXPECT_EQ(first.GetTransform().Position(), glm::vec3(0.0F, 0.0F, 3.0F));

  RunUntil(firstLanded, 0.5);
  const float p = static_cast<float>(engine.Clock().Time() - firstLanded) + 1.0F / 60.0F;
  EXPECT_NEAR(first.GetTransform().LocalScale().x, 1.0F + p, 1e-3F);
  EXPECT_NEAR(first.GetTransform().LocalScale().y, 0.1F, 1e-6F) << "it keeps its thickness";
  EXPECT_NEAR(first.GetTransform().LocalScale().z, 1.0F + p, 1e-3F);
  EXPECT_NEAR(first.meshRenderer->Material().GetColor().a, authored.a * (1.0F - p), 1e-3F);

  effects->CreateSquareEffect({5.0F, 0.0F, 9.0F});
  ASSERT_EQ(effects->ListSquareController().size(), 2U) << "the first is still busy";
  SquareController& second = *effects->ListSquareController()[1];
  EXPECT_NE(&second, &first);
  EXPECT_NEAR(second.meshRenderer->Material().GetColor().a, authored.a, 0.02F)
      << "fades from its own colour, not from the first mark's faded one";

  RunUntil(firstLanded, 1.1);
  EXPECT_TRUE(first.Owner().ActiveSelf()) << "it lingers, invisible, after the fade";
  EXPECT_EQ(first.meshRenderer->Material().GetColor().a, 0.0F);
  RunUntil(firstLanded, 1.3);
  EXPECT_FALSE(first.Owner().ActiveSelf());
  EXPECT_EQ(first.meshRenderer->Material().GetColor(), authored);
  EXPECT_EQ(first.GetTransform().LocalScale(), glm::vec3(1.0F, 0.1F, 1.0F));
  EXPECT_TRUE(second.Owner().ActiveSelf());

  effects->CreateSquareEffect({0.0F, 0.0F, 20.0F});
  EXPECT_EQ(effects->ListSquareController().size(), 2U);
  EXPECT_TRUE(first.Owner().ActiveSelf()) << "the freed mark is taken again";
}

TEST_F(EffectManagerTest, ANewerManagerReplacesTheOlderOneAtOnce) {
  EffectManager* older = EffectManager::Instance(engine);
  ASSERT_EQ(older, effects);
  auto& newer = engine.CreateObject("newer").AddComponent<EffectManager>();
  EXPECT_EQ(EffectManager::Instance(engine), &newer);
  EXPECT_EQ(engine.Objects().FindObject("EffectManager"), nullptr);
  engine.Destroy(newer.Owner());
  EXPECT_EQ(EffectManager::Instance(engine), nullptr);
}

TEST(IngameEffectsTest, TheLevelHasOneEffectManagerWithEveryEffect) {
  testing_support::GameHarness harness;
  harness.Load("Ingame");
  harness.RunFrames(1);
  EffectManager* effects = EffectManager::Instance(harness.GetEngine());
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(harness.GetEngine().Objects().FindComponents<EffectManager>().size(), 1U);
  EXPECT_TRUE(effects->collectCoinItemEffectTemplate);
  EXPECT_TRUE(effects->collectMagnetItemEffectTemplate);
  EXPECT_TRUE(effects->collectShieldItemEffectTemplate);
  EXPECT_TRUE(effects->playerExplodeEffectTemplate);
  EXPECT_TRUE(effects->squareControllerTemplate);
}

}  // namespace
}  // namespace skyhop
