#pragma once

#include <memory>
#include <unordered_map>

namespace skyhop {

class MeshShape;
struct Mesh;

// Builds each mesh's triangle tree once and hands it to every collider of that mesh, for as
// long as one of them holds it.
class MeshShapeCache {
 public:
  MeshShapeCache();
  ~MeshShapeCache();
  MeshShapeCache(const MeshShapeCache&) = delete;
  MeshShapeCache& operator=(const MeshShapeCache&) = delete;

  // The shape of `mesh`, built now or shared with earlier callers.
  [[nodiscard]] std::shared_ptr<const MeshShape> Get(const std::shared_ptr<const Mesh>& mesh);

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::weak_ptr<const MeshShape> shape;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace skyhop
