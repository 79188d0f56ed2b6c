#include "engine/physics/MeshShapeCache.h"

#include "engine/physics/MeshShape.h"

namespace skyhop {

MeshShapeCache::MeshShapeCache() = default;
MeshShapeCache::~MeshShapeCache() = default;

std::shared_ptr<const MeshShape> MeshShapeCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  if (auto found = entries_.find(mesh.get()); found != entries_.end()) {
    // The address alone could be a new mesh where a freed one lived: compare ownership too.
    const Entry& entry = found->second;
    const bool sameMesh = !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh);
    if (std::shared_ptr<const MeshShape> shape = entry.shape.lock(); shape && sameMesh) {
      return shape;
    }
  }
  std::erase_if(entries_, [](const auto& item) { return item.second.shape.expired(); });
  auto shape = std::make_shared<const MeshShape>(*mesh);
  entries_[mesh.get()] = Entry{mesh, shape};
  return shape;
}

}  // namespace skyhop
