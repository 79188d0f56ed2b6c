#include <gtest/gtest.h>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/WorldGlyphAtlas.h"
#include "engine/render/WorldText.h"
#include "support/SceneParts.h"

namespace skyhop {
namespace {

using testing_support::AddCamera;
using testing_support::AddMesh;

// What a frame would hold, worked out without a GPU.
class SceneBatcherTest : public testing::Test {
 protected:
  void Build() { batcher_.Build(engine_, *camera_, 540.0F / 960.0F, nullptr); }

  Engine engine_{EngineConfig{}};
  Camera* camera_ = &AddCamera(engine_, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F});
  std::shared_ptr<const Mesh> box_ =
      std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F)));
  SceneBatcher batcher_;
};

TEST_F(SceneBatcherTest, LeavesOutWhatTheCameraCannotSeeAndWhatIsSwitchedOff) {
  AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, 10.0F});
  AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, -10.0F});   // behind
  AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, 5000.0F});  // past the far plane
  AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, 12.0F}).SetEnabled(false);
  AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, 14.0F}).Owner().SetActive(false);
  Build();
  EXPECT_EQ(batcher_.Stats().renderersDrawn, 1U);
  EXPECT_EQ(batcher_.Stats().renderersCulled, 2U);
  EXPECT_EQ(batcher_.Opaque().vertices.size(), box_->positions.size());
}

TEST_F(SceneBatcherTest, DrawsOpaqueNearToFarAndBlendedFarToNear) {
  auto glass = std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 0.5F}, BlendMode::Transparent);
  for (const float z : {20.0F, 5.0F, 10.0F}) {
    AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, z});
    AddMesh(engine_, box_, glass, {1.0F, 0.0F, z});
  }
  Build();
  const std::size_t perBox = box_->positions.size();
  const auto depthOf = [perBox](const VertexBatch& batch, std::size_t box) {
    return batch.vertices[box * perBox].position.z;
  };
  ASSERT_EQ(batcher_.Opaque().vertices.size(), 3 * perBox);
  ASSERT_EQ(batcher_.Blended().vertices.size(), 3 * perBox);
  EXPECT_LT(depthOf(batcher_.Opaque(), 0), depthOf(batcher_.Opaque(), 1));
  EXPECT_LT(depthOf(batcher_.Opaque(), 1), depthOf(batcher_.Opaque(), 2));
  EXPECT_GT(depthOf(batcher_.Blended(), 0), depthOf(batcher_.Blended(), 1));
  EXPECT_GT(depthOf(batcher_.Blended(), 1), depthOf(batcher_.Blended(), 2));
}

TEST_F(SceneBatcherTest, OpaqueVerticesCarryTheMaterialColourAtFullAlpha) {
  AddMesh(engine_, box_, std::make_shared<Material>(Color{1.0F, 0.5F, 0.0F, 0.3F}),
          {0.0F, 0.0F, 10.0F});
  Build();
  const RenderVertex& vertex = batcher_.Opaque().vertices.front();
  EXPECT_EQ(vertex.color, glm::u8vec4(255, 128, 0, 255));
}

TEST_F(SceneBatcherTest, BlobShadowLiesOnTheHighestSurfaceBelowTheCaster) {
  AddMesh(engine_, std::make_shared<const Mesh>(MeshBuilder::Box({10.0F, 1.0F, 10.0F})), nullptr,
          {0.0F, -3.5F, 10.0F});  // top at -3
  AddMesh(engine_, std::make_shared<const Mesh>(MeshBuilder::Box({4.0F, 1.0F, 4.0F})), nullptr,
          {0.0F, -1.5F, 10.0F});  // top at -1
  AddMesh(engine_, box_, nullptr, {0.0F, 0.5F, 10.0F}).SetCastsBlobShadow(true);
  AddMesh(engine_, box_, nullptr, {0.0F, 30.0F, 10.0F}).SetCastsBlobShadow(true);  // too high
  AddMesh(engine_, box_, nullptr, {30.0F, 0.5F, 10.0F}).SetCastsBlobShadow(true);  // over nothing
  Build();
  ASSERT_EQ(batcher_.Stats().blobShadows, 1U);
  const VertexBatch& blended = batcher_.Blended();
  ASSERT_EQ(blended.vertices.size(), 4U);
  for (const RenderVertex& corner : blended.vertices) {
    EXPECT_NEAR(corner.position.y, -1.0F, 0.05F);
    EXPECT_EQ(corner.flags[1], static_cast<std::uint8_t>(SurfaceForm::Blob));
  }
}

TEST_F(SceneBatcherTest, MirroredObjectKeepsItsFacesTowardsTheCamera) {
  AddMesh(engine_, std::make_shared<const Mesh>(MeshBuilder::Quad({1.0F, 1.0F})), nullptr,
          {0.0F, 0.0F, 5.0F}, {}, {-1.0F, 1.0F, 1.0F});
  Build();
  const VertexBatch& opaque = batcher_.Opaque();
  ASSERT_EQ(opaque.indices.size(), 6U);
  const glm::vec3 a = opaque.vertices[opaque.indices[0]].position;
  const glm::vec3 b = opaque.vertices[opaque.indices[1]].position;
  const glm::vec3 c = opaque.vertices[opaque.indices[2]].position;
  EXPECT_LT(glm::cross(b - a, c - a).z, 0.0F);  // towards the camera at -z
}

TEST_F(SceneBatcherTest, MovedOrRecolouredObjectIsBatchedAfresh) {
  auto paint = std::make_shared<Material>();
  MeshRenderer& box = AddMesh(engine_, box_, paint, {0.0F, 0.0F, 10.0F});
  Build();
  box.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  Build();
  for (const RenderVertex& vertex : batcher_.Opaque().vertices) {
    EXPECT_GE(vertex.position.z, box.WorldBounds().min.z - 1e-4F);
  }
  paint->SetColor({0.0F, 1.0F, 0.0F, 1.0F});  // the same material, written in place
  Build();
  for (const RenderVertex& vertex : batcher_.Opaque().vertices) {
    EXPECT_EQ(vertex.color, glm::u8vec4(0, 255, 0, 255));
  }
}

TEST_F(SceneBatcherTest, WorldTextGetsItsOwnRunInTheBackToFrontOrder) {
  const std::unique_ptr<WorldGlyphAtlas> atlas = WorldGlyphAtlas::Load(DefaultFontFile(), 32);
  ASSERT_NE(atlas, nullptr) << "the game's font is missing";
  auto glass = std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 0.5F}, BlendMode::Transparent);
  AddMesh(engine_, box_, glass, {0.0F, 0.0F, 30.0F});
  auto& sign = engine_.CreateObject("Sign").AddComponent<WorldText>();
  sign.text = "GO";
  sign.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  AddMesh(engine_, box_, glass, {0.0F, 0.0F, 10.0F});
  batcher_.Build(engine_, *camera_, 540.0F / 960.0F, atlas.get());
  const auto& runs = batcher_.BlendedRuns();
  ASSERT_EQ(runs.size(), 3U);
  EXPECT_FALSE(runs[0].text);
  EXPECT_TRUE(runs[1].text);
  EXPECT_FALSE(runs[2].text);
  EXPECT_EQ(runs[1].indexCount, 2U * 6U);  // a quad per glyph
  EXPECT_EQ(runs[2].firstIndex + runs[2].indexCount, batcher_.Blended().indices.size());
}

}  // namespace
}  // namespace skyhop
