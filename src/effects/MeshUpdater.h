#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace skyhop {

// A flip-book: shows its meshes one after another, 0.2 s each, looping while its object is
// on. Every activation starts again from the first mesh. Nothing carries it yet: no template
// has a run of meshes to flip through, and giving one to anything on screen would change
// its pictures.
class MeshUpdater final : public Cloneable<MeshUpdater> {
 public:
  static constexpr double kFrameSeconds = 0.2;

  Ref<MeshFilter> meshFilter;
  std::vector<std::shared_ptr<const Mesh>> meshes;

 protected:
  void OnEnable() override;

 private:
  Routine CRUpdateMesh();
};

}  // namespace skyhop
