#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderVertex.h"

namespace skyhop {

class Material;
class MeshRenderer;
struct Mesh;

// Keeps each renderer's mesh as last put into a batch (world-space, packed), so objects that
// did not move or change look cost a copy instead of a transform per vertex. Entries not used
// in a frame are dropped at the next EndFrame.
class MeshVertexCache {
 public:
  // Appends `renderer`'s mesh, placed and tinted, to `batch`; `opaque` forces alpha to 1.
  void Append(VertexBatch& batch, const MeshRenderer& renderer, const Mesh& mesh,
              const Material& material, bool opaque);
  // Forgets renderers that were not appended since the last call.
  void EndFrame();
  [[nodiscard]] std::size_t Size() const { return entries_.size(); }

 private:
  struct Key {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Color color;
    std::uint64_t placement = 0;  // the transform's change stamp
    glm::u8vec4 flags{0};
    bool opaque = false;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Ref<MeshRenderer> owner;  // reads null once that renderer is gone, whoever reuses its address
    Key key;
    VertexBatch geometry;  // indices from 0
    std::uint64_t usedInFrame = 0;
  };

  std::unordered_map<const MeshRenderer*, Entry> entries_;
  std::uint64_t frame_ = 1;
};

}  // namespace skyhop
