/*
 * Checks generated meshes by measuring the geometry itself: size, triangle winding, normals,
 * colours and placement. A table of shapes feeds two parameterised tests, each of which builds its
 * own mesh from the case's factory and compares it with the expected size or direction. The
 * remaining tests cover what the table leaves out: the side a quad faces, several parts merged by
 * one builder, and a part mirrored by a negative scale.
 */
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace skyhop {
namespace {

struct ShapeCase {
  const char* name;
  // Builds the mesh when a test calls it, so table construction at registration makes no geometry.
  std::function<Mesh()> make;
  glm::vec3 size;
  // Allows the outward check against the origin. It must be false for the torus, whose inner faces
  // look towards the centre, and for the plane, which passes through the origin and gives a
  // product of zero.
  bool convex;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the case.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
  *out << shape.name;
}

class MeshShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, BoundsHaveTheAskedSize) {
  const Mesh mesh = GetParam().make();
  const Bounds bounds = mesh.ComputeBounds();
  EXPECT_NEAR(bounds.Size().x, GetParam().size.x, 1e-4F);
  EXPECT_NEAR(bounds.Size().y, GetParam().size.y, 1e-4F);
  EXPECT_NEAR(bounds.Size().z, GetParam().size.z, 1e-4F);
  EXPECT_NEAR(glm::length(bounds.Center()), 0.0F, 1e-4F);
}

TEST_P(MeshShapeTest, EveryTriangleWindsTowardsItsNormals) {
  const Mesh mesh = GetParam().make();
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_GT(mesh.TriangleCount(), 0U);
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    const glm::vec3 a = mesh.positions[mesh.indices[t * 3]];
    const glm::vec3 b = mesh.positions[mesh.indices[t * 3 + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[t * 3 + 2]];
    // Left unnormalised: the length is twice the triangle's area, so a collapsed triangle gives
    // zero and fails the strict comparisons below.
    const glm::vec3 face = glm::cross(b - a, c - a);
    // The sum is used because smooth shading tilts each corner normal away from the face.
    const glm::vec3 normals = mesh.normals[mesh.indices[t * 3]] +
                              mesh.normals[mesh.indices[t * 3 + 1]] +
                              mesh.normals[mesh.indices[t * 3 + 2]];
    ASSERT_GT(glm::dot(face, normals), 0.0F) << "triangle " << t;
    if (GetParam().convex) {
      // The centroid serves as an outward direction, which holds for a convex body centred on the
      // origin.
      ASSERT_GT(glm::dot(face, (a + b + c) / 3.0F), 0.0F) << "triangle " << t << " faces inward";
    }
  }
}

// Coarse shapes are smaller than their ideal ones. Six segments put the sphere's widest z at sin
// 60°, so 2 x 0.8660254; the torus tube has six sides, so its height is 2 x 0.5 x 0.866 = 0.866,
// while its width stays 2 x (2 + 0.5) = 5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapeTest,
    testing::Values(
        ShapeCase{"Box",
                  [] {
                    return MeshBuilder::Box({2.0F, 1.0F, 3.0F});
                  },
                  {2.0F, 1.0F, 3.0F},
                  true},
        ShapeCase{"RoundedBox",
                  [] {
                    return MeshBuilder::RoundedBox({2.0F, 1.0F, 3.0F}, 0.25F, 3);
                  },
                  {2.0F, 1.0F, 3.0F},
                  true},
        ShapeCase{"BevelledBox",
                  [] {
                    return MeshBuilder::RoundedBox({1.0F, 1.0F, 1.0F}, 0.2F, 1);
                  },
                  {1.0F, 1.0F, 1.0F},
                  true},
        ShapeCase{"Cylinder",
                  [] { return MeshBuilder::Cylinder(0.5F, 2.0F, 4); },
                  {1.0F, 2.0F, 1.0F},
                  true},
        ShapeCase{
            "Cone", [] { return MeshBuilder::Cone(1.0F, 3.0F, 16); }, {2.0F, 3.0F, 2.0F}, true},
        ShapeCase{
            "Sphere", [] { return MeshBuilder::Sphere(1.5F, 6, 8); }, {3.0F, 3.0F, 3.0F}, true},
        ShapeCase{"FacetedSphere",
                  [] { return MeshBuilder::Faceted(MeshBuilder::Sphere(1.0F, 4, 6)); },
                  {2.0F, 2.0F, 2.0F * 0.8660254F},
                  true},
        ShapeCase{"Torus",
                  [] { return MeshBuilder::Torus(2.0F, 0.5F, 12, 6); },
                  {5.0F, 0.8660254F, 5.0F},
                  false},
        ShapeCase{"Plane",
                  [] {
                    return MeshBuilder::Plane({4.0F, 2.0F});
                  },
                  {4.0F, 0.0F, 2.0F},
                  false}),
    [](const testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST(MeshBuilderTest, QuadFacesACameraLookingAlongZ) {
  const Mesh quad = MeshBuilder::Quad({1.0F, 1.0F});
  const glm::vec3 face =
      glm::cross(quad.positions[quad.indices[1]] - quad.positions[quad.indices[0]],
                 quad.positions[quad.indices[2]] - quad.positions[quad.indices[0]]);
  // A face turned to the viewer has its cross product pointing back at the camera, here towards
  // -z.
  EXPECT_LT(face.z, 0.0F);
}

TEST(MeshBuilderTest, MergedPartsKeepTheirPlacementAndTint) {
  const Mesh box = MeshBuilder::Box(glm::vec3(1.0F));
  MeshBuilder builder;
  builder.Add(box, MeshBuilder::Placement({-2.0F, 0.0F, 0.0F}), {1.0F, 0.0F, 0.0F, 1.0F})
      .Add(box, MeshBuilder::Placement({2.0F, 0.0F, 0.0F}, {0.0F, 45.0F, 0.0F}, glm::vec3(2.0F)),
           {0.0F, 0.0F, 1.0F, 0.5F});
  const Mesh merged = builder.Build();
  ASSERT_EQ(merged.positions.size(), 2 * box.positions.size());
  ASSERT_EQ(merged.indices.size(), 2 * box.indices.size());
  ASSERT_EQ(merged.colors.size(), merged.positions.size());
  // First and last vertex stand for the two parts, which relies on parts being appended in the
  // order of the Add calls.
  EXPECT_EQ(merged.colors.front(), glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_EQ(merged.colors.back(), glm::vec4(0.0F, 0.0F, 1.0F, 0.5F));
  const Bounds bounds = merged.ComputeBounds();
  // The first box is centred at -2 with half a side of 0.5. The second has half a side of 1, so
  // its corner reaches the square root of 2 after the 45 degree turn.
  EXPECT_NEAR(bounds.min.x, -2.5F, 1e-5F);
  EXPECT_NEAR(bounds.max.x, 2.0F + std::sqrt(2.0F), 1e-5F);  // the turned box's corner
  EXPECT_NEAR(bounds.max.y, 1.0F, 1e-5F);
}

// A negative scale on one axis reverses the order of a triangle's corners as seen from outside.
// The index order must be swapped back, and the normals mirrored too, or both products below turn
// negative.
TEST(MeshBuilderTest, MirroredPartStaysOutsideOut) {
  MeshBuilder builder;
  builder.Add(MeshBuilder::Box(glm::vec3(1.0F)),
              MeshBuilder::Placement({0.0F, 0.0F, 0.0F}, {}, {-1.0F, 1.0F, 1.0F}));
  const Mesh mirrored = builder.Build();
  for (std::size_t t = 0; t < mirrored.TriangleCount(); ++t) {
    const glm::vec3 a = mirrored.positions[mirrored.indices[t * 3]];
    const glm::vec3 b = mirrored.positions[mirrored.indices[t * 3 + 1]];
    const glm::vec3 c = mirrored.positions[mirrored.indices[t * 3 + 2]];
    ASSERT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0F) << "triangle " << t;
    ASSERT_GT(glm::dot(mirrored.normals[mirrored.indices[t * 3]], a + b + c), 0.0F);
  }
}

}  // namespace
}  // namespace skyhop
