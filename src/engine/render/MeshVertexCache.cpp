#include "engine/render/MeshVertexCache.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/BatchWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace skyhop {

void MeshVertexCache::Append(VertexBatch& batch, const MeshRenderer& renderer, const Mesh& mesh,
                             const Material& material, bool opaque) {
  const Transform& transform = renderer.GetTransform();
  const Key key{&mesh,
                &material,
                material.GetColor(),
                transform.ChangeStamp(),
                BatchWriter::Flags(material.Lit(), SurfaceForm::Solid,
                                   material.Blend() == BlendMode::Additive, material.Fogged()),
                opaque};
  Entry& entry = entries_[&renderer];
  if (entry.owner.Get() != &renderer || !(entry.key == key)) {
    entry.owner = Ref<MeshRenderer>(const_cast<MeshRenderer*>(&renderer));  // NOLINT: identity only
    entry.key = key;
    entry.geometry.Clear();
    BatchWriter(entry.geometry)
        .AddMesh(mesh, transform.LocalToWorld(), key.color, key.flags, opaque);
  }
  entry.usedInFrame = frame_;
  const std::uint32_t base = batch.NextIndex();
  batch.vertices.insert(batch.vertices.end(), entry.geometry.vertices.begin(),
                        entry.geometry.vertices.end());
  for (const std::uint32_t index : entry.geometry.indices) {
    batch.indices.push_back(base + index);
  }
}

void MeshVertexCache::EndFrame() {
  std::erase_if(entries_, [this](const auto& item) {
    return item.second.usedInFrame != frame_ || item.second.owner.Get() == nullptr;
  });
  ++frame_;
}

}  // namespace skyhop
