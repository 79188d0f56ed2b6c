#include "engine/physics/NearestSweepContact.h"

#include <algorithm>
#include <array>
#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BroadphaseWalk.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"

namespace skyhop {

namespace {
// A contact before this much travel means the shape started touching: not a hit.
constexpr float kStartContact = 1e-4F;
// Triangles get this much thickness, so the contact normal is well defined at touching.
constexpr float kTriangleMargin = 1e-3F;

struct Contact {
  const btCollisionObject* object = nullptr;
  float fraction = 1.0F;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

// Bullet's per-object cast reports objects touching at the start at no travel: skip those.
struct ConvexHit final : btCollisionWorld::ConvexResultCallback {
  ConvexHit(float best, float start, int mask) : startFraction(start) {
    m_closestHitFraction = best;
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = mask;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    if (result.m_hitFraction <= startFraction) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    point = result.m_hitPointLocal;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                      result.m_hitNormalLocal;
    hit = true;
    return result.m_hitFraction;
  }
  float startFraction;
  bool hit = false;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

// A mesh triangle in world space, with the earliest fraction at which the moving shape can
// reach its plane.
struct Candidate {
  std::array<btVector3, 3> corner;
  float earliest;
};

// Gathers the triangles whose plane the moving shape reaches, in world space.
class TriangleGatherer final : public btTriangleCallback {
 public:
  TriangleGatherer(const btTransform& meshPlacement, const btConvexShape& shape,
                   const btTransform& start, const btVector3& travel,
                   std::vector<Candidate>& candidates)
      : placement_(meshPlacement),
        shape_(shape),
        start_(start),
        travel_(travel),
        candidates_(candidates) {}

  void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
    Candidate candidate{
        {placement_ * triangle[0], placement_ * triangle[1], placement_ * triangle[2]}, 0.0F};
    btVector3 normal = (candidate.corner[1] - candidate.corner[0])
                           .cross(candidate.corner[2] - candidate.corner[0]);
    if (normal.length2() < 1e-20F) {
      return;
    }
    normal.normalize();
    // The shape's span along the normal, measured from the plane and widened by the
    // triangle's thickness. Supports are asked in the shape's own frame.
    const btMatrix3x3& basis = start_.getBasis();
    const float ahead = normal.dot(basis * shape_.localGetSupportingVertex(normal * basis));
    const float behind = normal.dot(basis * shape_.localGetSupportingVertex(-normal * basis));
    const float centre = normal.dot(start_.getOrigin() - candidate.corner[0]);
    const float low = centre + behind - kTriangleMargin;
    const float high = centre + ahead + kTriangleMargin;
    const float approach = normal.dot(travel_);
    if (low > 0.0F) {
      if (approach >= 0.0F || low > -approach) {
        return;  // in front of the plane and never reaching it
      }
      candidate.earliest = low / -approach;
    } else if (high < 0.0F) {
      if (approach <= 0.0F || -high > approach) {
        return;  // behind the plane and never reaching it
      }
      candidate.earliest = -high / approach;
    }
    candidates_.push_back(candidate);
  }

 private:
  const btTransform& placement_;
  const btConvexShape& shape_;
  const btTransform& start_;
  btVector3 travel_;
  std::vector<Candidate>& candidates_;
};

void SweepMesh(const btCollisionObject& object, const btConvexShape& shape,
               const btTransform& start, const btTransform& end, float startFraction,
               std::vector<Candidate>& candidates, Contact& best) {
  const auto& mesh = static_cast<const btConcaveShape&>(*object.getCollisionShape());
  const btTransform& placement = object.getWorldTransform();
  // The box the moving shape sweeps, in the mesh's frame.
  btVector3 startMin;
  btVector3 startMax;
  btVector3 endMin;
  btVector3 endMax;
  const btTransform toMesh = placement.inverse();
  shape.getAabb(toMesh * start, startMin, startMax);
  shape.getAabb(toMesh * end, endMin, endMax);
  startMin.setMin(endMin);
  startMax.setMax(endMax);
  const btVector3 thickness(kTriangleMargin, kTriangleMargin, kTriangleMargin);
  startMin -= thickness;
  startMax += thickness;

  candidates.clear();
  TriangleGatherer gatherer(placement, shape, start, end.getOrigin() - start.getOrigin(),
                            candidates);
  mesh.processAllTriangles(&gatherer, startMin, startMax);
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.earliest < b.earliest; });

  const btTransform identity = btTransform::getIdentity();
  for (const Candidate& candidate : candidates) {
    if (candidate.earliest >= best.fraction) {
      break;  // no triangle from here on can be reached sooner
    }
    btTriangleShape triangle(candidate.corner[0], candidate.corner[1], candidate.corner[2]);
    triangle.setMargin(kTriangleMargin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btContinuousConvexCollision caster(&shape, &triangle, &simplex, &penetration);
    btConvexCast::CastResult result;
    result.m_fraction = best.fraction;
    if (caster.calcTimeOfImpact(start, end, identity, identity, result) &&
        result.m_normal.length2() > 1e-4F && result.m_fraction > startFraction &&
        result.m_fraction < best.fraction) {
      best = Contact{&object, result.m_fraction, result.m_hitPoint, result.m_normal};
    }
  }
}

struct NearestAlongSweep final : BroadphaseWalk<NearestAlongSweep> {
  NearestAlongSweep(const btConvexShape& cast, const btTransform& from, const btTransform& to,
                    const btVector3& unit, float length, LayerMask layers)
      : BroadphaseWalk(unit, length, layers),
        shape(cast),
        start(from),
        end(to),
        startFraction(kStartContact / length) {}

  void Visit(btCollisionObject& object) {
    const btCollisionShape& target = *object.getCollisionShape();
    if (target.isConcave()) {
      SweepMesh(object, shape, start, end, startFraction, candidates, best);
      return;
    }
    ConvexHit hit(best.fraction, startFraction, static_cast<int>(mask.Bits()));
    btCollisionWorld::objectQuerySingle(&shape, start, end, &object, &target,
                                        object.getWorldTransform(), hit, 0.0F);
    if (hit.hit && hit.m_closestHitFraction < best.fraction) {
      best = Contact{&object, hit.m_closestHitFraction, hit.point, hit.normal};
    }
  }

  const btConvexShape& shape;
  btTransform start;
  btTransform end;
  float startFraction;
  Contact best;
  std::vector<Candidate> candidates;  // kept between meshes to spare allocations
};
}  // namespace

std::optional<NearestSweepContact> NearestSweepContact::Find(btCollisionWorld& world,
                                                             const btConvexShape& shape,
                                                             const btTransform& start,
                                                             const glm::vec3& direction,
                                                             float length, LayerMask mask) {
  const btVector3 unit = ToBullet(direction);
  btTransform end = start;
  end.setOrigin(start.getOrigin() + unit * length);
  NearestAlongSweep sweep(shape, start, end, unit, length, mask);
  // The broadphase walks the path of the shape's box, as Bullet's own sweep does.
  btVector3 boxMin;
  btVector3 boxMax;
  shape.getAabb(btTransform(start.getBasis(), btVector3(0, 0, 0)), boxMin, boxMax);
  world.getBroadphase()->rayTest(start.getOrigin(), end.getOrigin(), sweep, boxMin, boxMax);
  if (sweep.best.object == nullptr) {
    return std::nullopt;
  }
  const Contact& best = sweep.best;
  btVector3 normal = best.normal;
  if (normal.dot(unit) > 0.0F) {
    normal = -normal;  // face the caster, whichever side of a triangle it met
  }
  return NearestSweepContact{best.object, best.fraction * length, FromBullet(best.point),
                             FromBullet(normal)};
}

}  // namespace skyhop
