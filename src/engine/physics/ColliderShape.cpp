#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/FiniteVector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/SphereCollider.h"

namespace skyhop {

namespace {
// Below this an axis is flat: Bullet would divide by it.
constexpr float kMinScale = 1e-6F;
// Bullet's usual rounding for bodies, shrunk for thin boxes so the box keeps its size.
constexpr float kBoxMargin = 0.04F;
// Hulls grow by their margin; keep simulated bodies close to what is drawn.
constexpr float kHullMargin = 0.01F;

std::string Where(const Collider& collider) {
  return "on object '" + collider.Owner().Name() + "'";
}

std::unique_ptr<btBoxShape> MakeBoxShape(const glm::vec3& halfExtents, bool rounded) {
  auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(rounded ? std::min(kBoxMargin, 0.5F * thinnest) : 0.0F);
  return box;
}
}  // namespace

ColliderShape::ColliderShape() = default;
ColliderShape::~ColliderShape() = default;
ColliderShape::ColliderShape(ColliderShape&& other) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&& other) noexcept = default;

ColliderShape ColliderShape::Build(const Collider& collider, const glm::vec3& scale,
                                   MeshShapeCache& meshes, Use use, std::string& problem) {
  ColliderShape built;
  const glm::vec3 size = glm::abs(scale);
  if (!IsFinite(scale) || std::min({size.x, size.y, size.z}) < kMinScale) {
    return built;
  }
  switch (collider.GetKind()) {
    case Collider::Kind::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      if (!IsFinite(box.Center()) || !IsFinite(box.Size())) {
        problem = "box collider " + Where(collider) + " has a size or centre that is not a number";
        return built;
      }
      built.shape = MakeBoxShape(0.5F * glm::abs(box.Size()) * size, use != Use::Query);
      built.localOrigin = box.Center();
      break;
    }
    case Collider::Kind::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      if (!IsFinite(sphere.Center()) || !std::isfinite(sphere.Radius())) {
        problem =
            "sphere collider " + Where(collider) + " has a radius or centre that is not a number";
        return built;
      }
      built.shape = std::make_unique<btSphereShape>(std::abs(sphere.Radius()) *
                                                    std::max({size.x, size.y, size.z}));
      built.localOrigin = sphere.Center();
      break;
    }
    case Collider::Kind::Mesh: {
      const auto& meshCollider = static_cast<const MeshCollider&>(collider);
      if (meshCollider.GetMesh() == nullptr) {
        return built;  // not given yet
      }
      built.mesh = meshes.Get(meshCollider.GetMesh());
      if (!built.mesh->Usable()) {
        problem = "mesh collider " + Where(collider) +
                  " has no usable triangle (need index triples inside the mesh, enclosing an "
                  "area); it takes part in nothing until given a proper mesh";
        built.mesh.reset();
        return built;
      }
      if (built.mesh->BrokenTriangles() > 0) {
        problem = "mesh collider " + Where(collider) + " skips " +
                  std::to_string(built.mesh->BrokenTriangles()) +
                  " triangle(s) with an index outside the mesh or a corner that is not a number";
      }
      if (use != Use::SimulatedBody) {
        built.shape =
            std::make_unique<btScaledBvhTriangleMeshShape>(&built.mesh->Tree(), ToBullet(scale));
      } else {
        const std::vector<glm::vec3>& points = built.mesh->HullPoints();
        auto hull =
            std::make_unique<btConvexHullShape>(&points.front().x, static_cast<int>(points.size()),
                                                static_cast<int>(sizeof(glm::vec3)));
        hull->setLocalScaling(ToBullet(scale));
        hull->setMargin(kHullMargin);
        built.shape = std::move(hull);
      }
      break;
    }
  }
  return built;
}

}  // namespace skyhop
