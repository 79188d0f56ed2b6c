/*
 * Builds the vertex and index lists of a frame on the CPU and checks their content, order and
 * counts. Tests fill the fixture's engine with objects, call Build for the fixture's camera and
 * read the opaque batch, the blended batch, its runs and the statistics. Those results describe
 * the last Build, so a scene change needs another one before it shows. The later fixtures add
 * signs and measure the glyph quads laid out for them.
 */
#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneParts.h"

namespace skyhop {
namespace {

using testing_support::AddCamera;
using testing_support::AddMesh;

// What a frame would hold, worked out without a GPU.
class SceneBatcherTest : public testing::Test {
 protected:
  // The ratio is width over height, 0.5625, so the view is a portrait one.
  void Build() { batcher_.Build(engine_.Rendering(), *camera_, 540.0F / 960.0F); }

  Engine engine_{EngineConfig{}};
  // Created from engine_, which therefore has to be declared before it.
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
  // Of five boxes one is drawn and two are culled. The two switched off appear in neither count,
  // since they are not considered at all.
  EXPECT_EQ(batcher_.Stats().renderersDrawn, 1U);
  EXPECT_EQ(batcher_.Stats().renderersCulled, 2U);
  EXPECT_EQ(batcher_.Opaque().vertices.size(), box_->positions.size());
}

TEST_F(SceneBatcherTest, DrawsOpaqueNearToFarAndBlendedFarToNear) {
  auto glass = std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 0.5F}, BlendMode::Transparent);
  // Neither ascending nor descending, so keeping the creation order would fail both checks.
  for (const float z : {20.0F, 5.0F, 10.0F}) {
    AddMesh(engine_, box_, nullptr, {0.0F, 0.0F, z});
    AddMesh(engine_, box_, glass, {1.0F, 0.0F, z});
  }
  Build();
  const std::size_t perBox = box_->positions.size();
  // Every box adds the same number of vertices in the same order, so the first vertex of each
  // block is the same corner and its z ranks the boxes by depth.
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
  // 0.5 x 255 = 127.5 rounds up to 128. The alpha of 0.3 is dropped because the material was not
  // made transparent.
  EXPECT_EQ(vertex.color, glm::u8vec4(255, 128, 0, 255));
}

TEST_F(SceneBatcherTest, BlobShadowLiesOnTheHighestSurfaceBelowTheCaster) {
  AddMesh(engine_, std::make_shared<const Mesh>(MeshBuilder::Box({10.0F, 1.0F, 10.0F})), nullptr,
          {0.0F, -3.5F, 10.0F});  // top at -3
  AddMesh(engine_, std::make_shared<const Mesh>(MeshBuilder::Box({4.0F, 1.0F, 4.0F})), nullptr,
          {0.0F, -1.5F, 10.0F});  // top at -1
  // Both platforms lie below this caster; the shadow belongs on the nearer top at -1, not on the
  // one at -3.
  AddMesh(engine_, box_, nullptr, {0.0F, 0.5F, 10.0F}).SetCastsBlobShadow(true);
  AddMesh(engine_, box_, nullptr, {0.0F, 30.0F, 10.0F}).SetCastsBlobShadow(true);  // too high
  AddMesh(engine_, box_, nullptr, {30.0F, 0.5F, 10.0F}).SetCastsBlobShadow(true);  // over nothing
  Build();
  ASSERT_EQ(batcher_.Stats().blobShadows, 1U);
  const VertexBatch& blended = batcher_.Blended();
  // The boxes are opaque, so the blended batch holds just the shadow: one quad of four corners.
  ASSERT_EQ(blended.vertices.size(), 4U);
  for (const RenderVertex& corner : blended.vertices) {
    // The margin leaves room for a small lift of the quad off the surface.
    EXPECT_NEAR(corner.position.y, -1.0F, 0.05F);
    EXPECT_EQ(corner.flags[1], static_cast<std::uint8_t>(SurfaceForm::Blob));
  }
}

// Scaling x by -1 reverses the corner order on screen. The batcher has to swap the indices to keep
// the cross product pointing at the camera.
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
  // Fills the batcher with the box at its first place, so that vertices reused from here would
  // show up later.
  Build();
  box.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  Build();
  for (const RenderVertex& vertex : batcher_.Opaque().vertices) {
    // The box now starts at z = 19.5, while vertices left from the first build would lie between
    // 9.5 and 10.5.
    EXPECT_GE(vertex.position.z, box.WorldBounds().min.z - 1e-4F);
  }
  // The renderer still points to the same material object, so comparing pointers would not reveal
  // the change.
  paint->SetColor({0.0F, 1.0F, 0.0F, 1.0F});  // the same material, written in place
  Build();
  for (const RenderVertex& vertex : batcher_.Opaque().vertices) {
    EXPECT_EQ(vertex.color, glm::u8vec4(0, 255, 0, 255));
  }
}

TEST_F(SceneBatcherTest, WorldTextGetsItsOwnRunInTheBackToFrontOrder) {
  auto glass = std::make_shared<Material>(Color{1.0F, 1.0F, 1.0F, 0.5F}, BlendMode::Transparent);
  AddMesh(engine_, box_, glass, {0.0F, 0.0F, 30.0F});
  auto& sign = engine_.CreateObject("Sign").AddComponent<WorldText>();
  sign.text = "GO";
  sign.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  AddMesh(engine_, box_, glass, {0.0F, 0.0F, 10.0F});
  Build();
  const auto& runs = batcher_.BlendedRuns();
  // The sign stands between the two glass boxes in depth. Joining the boxes into one run would
  // draw one of them on the wrong side of the text, so the order needs three runs.
  ASSERT_EQ(runs.size(), 3U);
  EXPECT_FALSE(runs[0].text);
  EXPECT_TRUE(runs[1].text);
  EXPECT_FALSE(runs[2].text);
  EXPECT_EQ(runs[1].indexCount, 2U * 6U);  // a quad per glyph
  // The last run ends exactly where the index list does, leaving no index undrawn.
  EXPECT_EQ(runs[2].firstIndex + runs[2].indexCount, batcher_.Blended().indices.size());
}

// World text as the batcher lays it into the world.
class WorldTextBatchTest : public SceneBatcherTest {
 protected:
  struct Extent {
    // Starts at the opposite extremes, so the first vertex replaces both. With no vertices, min
    // stays above max.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
  };

  WorldText& AddText(const std::string& text, float height, WorldTextAlign align) {
    auto& sign = engine_.CreateObject("Sign").AddComponent<WorldText>();
    sign.text = text;
    sign.height = height;
    sign.align = align;
    // Placed at x = y = 0, so that world x and y of a vertex are also its offsets from the sign.
    sign.GetTransform().SetPosition({0.0F, 0.0F, 10.0F});
    return sign;
  }

  // The glyph quads' box in the sign's plane (x, y), built afresh.
  Extent Quads() {
    Build();
    Extent extent;
    for (const RenderVertex& vertex : batcher_.Blended().vertices) {
      extent.min = glm::min(extent.min, glm::vec2(vertex.position));
      extent.max = glm::max(extent.max, glm::vec2(vertex.position));
    }
    return extent;
  }
};

TEST_F(WorldTextBatchTest, GlyphsComeFromTheUiAtlasWithinItsTexture) {
  // The atlas is shared with the UI and may already hold glyphs, so the test measures the
  // increase.
  const std::size_t before = engine_.Ui().Glyphs().GlyphCount();
  AddText("HOP HOP", 1.0F, WorldTextAlign::Center);
  Build();
  EXPECT_EQ(engine_.Ui().Glyphs().GlyphCount(), before + 3U);  // H, O, P once; space is blank
  // Repeated letters share an atlas entry but still need a quad each, and the space needs none.
  EXPECT_EQ(batcher_.Stats().glyphs, 6U);
  for (const RenderVertex& vertex : batcher_.Blended().vertices) {
    EXPECT_GE(vertex.uv.x, 0.0F);
    EXPECT_LE(vertex.uv.x, 1.0F);
    EXPECT_GE(vertex.uv.y, 0.0F);
    EXPECT_LE(vertex.uv.y, 1.0F);
  }
}

TEST_F(WorldTextBatchTest, OneEmIsTheTextsHeightAndTheBlockIsCentredVertically) {
  WorldText& sign = AddText("Hop", 1.0F, WorldTextAlign::Center);
  const Extent unit = Quads();
  sign.height = 2.5F;
  const Extent big = Quads();
  // The quads' margin grows with the text height as well, so whole extents can be compared without
  // removing it.
  EXPECT_NEAR(big.max.x - big.min.x, 2.5F * (unit.max.x - unit.min.x), 1e-3F);
  EXPECT_NEAR(big.max.y - big.min.y, 2.5F * (unit.max.y - unit.min.y), 1e-3F);
  EXPECT_GT(unit.max.y, 0.2F);  // the letters rise above the object and hang below it
  EXPECT_LT(unit.min.y, -0.2F);
}

TEST_F(WorldTextBatchTest, LinesStackDownwards) {
  AddText("A\nA", 1.0F, WorldTextAlign::Left);
  Build();
  const auto& vertices = batcher_.Blended().vertices;
  // Four corners per glyph and none for the line break. Vertices 0 and 4 are the same corner of
  // the two letters.
  ASSERT_EQ(vertices.size(), 8U);
  EXPECT_LT(vertices[4].position.y, vertices[0].position.y - 0.8F);  // a line height lower
  EXPECT_NEAR(vertices[4].position.x, vertices[0].position.x, 1e-4F);
}

struct AlignCase {
  const char* name;
  WorldTextAlign align;
  float expectedLeftShare;  // how much of the line lies left of the object
};

void PrintTo(const AlignCase& align, std::ostream* out) {
  *out << align.name;
}

// Takes the parameter through WithParamInterface because the base already derives from
// testing::Test, and TestWithParam would bring in a second copy.
class WorldTextAlignTest : public WorldTextBatchTest,
                           public testing::WithParamInterface<AlignCase> {};

TEST_P(WorldTextAlignTest, LineSitsOnItsObjectByItsAlignment) {
  AddText("LEVEL 12", 1.0F, GetParam().align);
  const Extent line = Quads();
  // The quads carry the distance field's margin on both sides of the ink.
  const float margin = static_cast<float>(GlyphAtlas::kSpread) / GlyphAtlas::kPixelsPerEm;
  const float width = line.max.x - line.min.x - 2.0F * margin;
  // Guards the division below and keeps the share's tolerance small compared with a letter.
  ASSERT_GT(width, 3.0F);
  // Left-aligned ink starts at the object, so min.x is -margin and the share is 0. Right-aligned
  // ink ends there, so min.x is -(width + margin) and the share is 1.
  EXPECT_NEAR((-line.min.x - margin) / width, GetParam().expectedLeftShare, 0.05F);
}

INSTANTIATE_TEST_SUITE_P(Alignments, WorldTextAlignTest,
                         testing::Values(AlignCase{"Left", WorldTextAlign::Left, 0.0F},
                                         AlignCase{"Center", WorldTextAlign::Center, 0.5F},
                                         AlignCase{"Right", WorldTextAlign::Right, 1.0F}),
                         [](const testing::TestParamInfo<AlignCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace skyhop
