#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr Color kBlue{0.0F, 0.0F, 1.0F, 1.0F};

TEST(MaterialTest, NamedColoursAreKeptApartFromTheMainColour) {
  Material material(kRed);
  EXPECT_FALSE(material.HasProperty("_TopColor"));
  EXPECT_EQ(material.GetColor("_TopColor"), (Color{0.0F, 0.0F, 0.0F, 0.0F}));
  material.SetColor("_TopColor", kBlue);
  EXPECT_TRUE(material.HasProperty("_TopColor"));
  EXPECT_EQ(material.GetColor("_TopColor"), kBlue);
  EXPECT_EQ(material.GetColor(), kRed);
}

TEST(MaterialTest, MainColourPropertyNameReachesTheMainColour) {
  Material material(kRed);
  EXPECT_TRUE(material.HasProperty(Material::kMainColor));
  material.SetColor(Material::kMainColor, kBlue);
  EXPECT_EQ(material.GetColor(), kBlue);
}

class MaterialSharingTest : public testing::Test {
 protected:
  MeshRenderer& AddRenderer(const char* name) {
    return engine_.CreateObject(name).AddComponent<MeshRenderer>(shared_);
  }
  Engine engine_{EngineConfig{}};
  std::shared_ptr<Material> shared_ = std::make_shared<Material>(kRed);
};

TEST_F(MaterialSharingTest, WritingThroughOneRendererLeavesTheSharedMaterialAlone) {
  MeshRenderer& first = AddRenderer("First");
  MeshRenderer& second = AddRenderer("Second");
  first.Material().SetColor(kBlue);
  EXPECT_EQ(first.SharedMaterial()->GetColor(), kBlue);
  EXPECT_EQ(shared_->GetColor(), kRed);
  EXPECT_EQ(second.SharedMaterial(), shared_);
  EXPECT_TRUE(first.HasOwnMaterial());
  EXPECT_FALSE(second.HasOwnMaterial());
}

TEST_F(MaterialSharingTest, OwnCopyIsMadeOnceAndKeptAfterwards) {
  MeshRenderer& renderer = AddRenderer("Only");
  Material* copy = &renderer.Material();
  EXPECT_EQ(&renderer.Material(), copy);
  EXPECT_EQ(renderer.SharedMaterial().get(), copy);
}

TEST_F(MaterialSharingTest, SettingASharedMaterialDropsTheOwnCopy) {
  MeshRenderer& renderer = AddRenderer("Only");
  renderer.Material().SetColor(kBlue);
  renderer.SetSharedMaterial(shared_);
  EXPECT_EQ(renderer.SharedMaterial(), shared_);
  renderer.Material().SetColor({0.0F, 1.0F, 0.0F, 1.0F});
  EXPECT_EQ(shared_->GetColor(), kRed);
}

TEST_F(MaterialSharingTest, CloneMakesItsOwnCopyRatherThanWritingTheOriginals) {
  MeshRenderer& original = AddRenderer("Original");
  original.Material().SetColor(kBlue);
  GameObject& clone = engine_.Objects().Clone(original.Owner());
  auto* cloned = clone.GetComponent<MeshRenderer>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->SharedMaterial()->GetColor(), kBlue);
  cloned->Material().SetColor(kRed);
  EXPECT_EQ(original.SharedMaterial()->GetColor(), kBlue);
  EXPECT_EQ(cloned->SharedMaterial()->GetColor(), kRed);
}

}  // namespace
}  // namespace skyhop
