#include "effects/MeshUpdater.h"

#include <cstddef>

#include "engine/core/GameObject.h"

namespace skyhop {

void MeshUpdater::OnEnable() {
  (void)StartRoutine(CRUpdateMesh());
}

Routine MeshUpdater::CRUpdateMesh() {
  co_await NextFrame();
  std::size_t i = 0;
  // An empty book has nothing to show; the holder keeps whatever mesh it has.
  while (Owner().ActiveSelf() && !meshes.empty()) {
    if (MeshFilter* filter = meshFilter.Get()) {
      filter->SetSharedMesh(meshes[i]);
    }
    co_await WaitSeconds(kFrameSeconds);
    i = (i + 1) % meshes.size();
  }
}

}  // namespace skyhop
