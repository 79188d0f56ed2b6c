#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/MeshVertexCache.h"
#include "engine/render/RenderVertex.h"
#include "engine/text/TextLayout.h"

namespace skyhop {

class Camera;
class Font;
class GlyphAtlas;
class Material;
class MeshRenderer;
class ParticleSystem;
class RenderSystem;
class WorldText;

// The camera's view of one frame.
struct ViewSetup {
  glm::mat4 view{1.0F};
  glm::mat4 projection{1.0F};
  glm::mat4 viewProjection{1.0F};
  glm::vec3 position{0.0F};
  glm::vec3 forward{0.0F, 0.0F, 1.0F};
  glm::vec3 right{1.0F, 0.0F, 0.0F};
  glm::vec3 up{0.0F, 1.0F, 0.0F};
};

// Turns the scene into the frame's two batches of world-space vertices: the opaque pass (front
// to back, for early depth rejection) and the blended pass (transparent meshes, blob shadows,
// particles and world text, back to front). Draw calls are what a software rasteriser pays
// for most, so everything of a pass goes into one. CPU only.
class SceneBatcher {
 public:
  // How much of the scene went into the batches (tests and benchmarks read it).
  struct Counts {
    std::size_t renderersDrawn = 0;
    std::size_t renderersCulled = 0;
    std::size_t blobShadows = 0;
    std::size_t particles = 0;
    std::size_t glyphs = 0;
  };

  // Collects what `camera` sees of `scene` on a screen of `aspect` (width / height). World text
  // takes its glyphs from the shared atlas (rasterising new ones there) and is left out without
  // its font.
  void Build(const RenderSystem& scene, const Camera& camera, float aspect);

  // A stretch of the blended batch's indices drawn with one program: text needs the glyph
  // image, everything else must not pay for it.
  struct BlendedRun {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool text = false;
  };

  [[nodiscard]] const VertexBatch& Opaque() const { return opaque_; }
  [[nodiscard]] const VertexBatch& Blended() const { return blended_; }
  // The blended batch in drawing order; one run unless world text is on screen.
  [[nodiscard]] const std::vector<BlendedRun>& BlendedRuns() const { return blendedRuns_; }
  [[nodiscard]] const ViewSetup& View() const { return view_; }
  [[nodiscard]] const Counts& Stats() const { return counts_; }

 private:
  struct Entry {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Bounds bounds;
    float depth = 0.0F;
    bool visible = false;
  };
  enum class PieceKind { Renderer, Shadow, Particle, Text };
  // Something of the blended pass, drawn in order of depth.
  struct Piece {
    float depth = 0.0F;
    PieceKind kind = PieceKind::Renderer;
    std::size_t source = 0;  // index into entries_, shadows_, particleSystems_ or texts_
    std::size_t item = 0;    // particle index
  };
  struct Shadow {
    glm::vec3 center{0.0F};
    float radius = 0.0F;
    float alpha = 0.0F;
  };
  struct ParticleSource {
    const ParticleSystem* system = nullptr;
    glm::mat4 toWorld{1.0F};
    float meshScale = 1.0F;  // turns a particle's size into its mesh's scale
  };

  void CollectRenderers(const RenderSystem& scene);
  void PlaceShadows();
  void CollectParticles(const RenderSystem& scene);
  // A world text laid out in em, from the bottom-left corner of its block.
  struct TextSource {
    const WorldText* text = nullptr;
    TextLayout layout;
  };

  void CollectTexts(const RenderSystem& scene);
  void EmitPiece(const Piece& piece);
  void EmitParticle(VertexBatch& batch, const ParticleSource& source, std::size_t index);
  void EmitText(const TextSource& source);
  [[nodiscard]] bool InFrustum(const Bounds& bounds) const;
  [[nodiscard]] float DepthOf(const glm::vec3& point) const;

  ViewSetup view_;
  std::array<glm::vec4, 6> frustum_{};
  VertexBatch opaque_;
  VertexBatch blended_;
  std::vector<BlendedRun> blendedRuns_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> opaqueOrder_;
  std::vector<Piece> pieces_;
  std::vector<Shadow> shadows_;
  std::vector<ParticleSource> particleSystems_;
  std::vector<TextSource> texts_;
  // Where world text gets its glyphs this frame (null: no text).
  const Font* font_ = nullptr;
  GlyphAtlas* atlas_ = nullptr;
  MeshVertexCache meshCache_;
  Counts counts_;
};

}  // namespace skyhop
