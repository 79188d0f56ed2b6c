/*
 * Gathers a frame's visible geometry into an opaque and a blended vertex batch. Build first sets
 * the view and frustum, which the collecting steps use for depth and culling. Renderers are
 * collected before shadows, because shadows look for their ground among the collected entries.
 * Blended content is first recorded as light pieces holding a depth and an index into a per-kind
 * list, then sorted and turned into vertices by EmitPiece. Texts rasterise their glyphs while
 * being collected, so the atlas has its final size before texture coordinates are computed.
 */
#include "engine/render/SceneBatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/BatchWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldText.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSystem.h"
#include "engine/text/Utf8.h"

namespace skyhop {

namespace {

// Blob shadows: how dark right under the object, how far up they fade out, how they sit.
constexpr float kShadowAlpha = 0.38F;
constexpr float kShadowFadeHeight = 5.0F;
// Raises the disc off the ground's top; at the same height it would fight with that surface in the
// depth test.
constexpr float kShadowLift = 0.02F;
// Multiplies the caster's larger horizontal extent, so the soft rim reaches past the object.
constexpr float kShadowSpread = 1.35F;

const Material& DefaultMaterial() {
  static const Material kWhite;  // immutable: shared by every renderer without a material
  return kWhite;
}

// Clip space keeps a point when -w <= x <= w, and likewise for y and z, so each row added to and
// subtracted from the w row gives two planes. With an identity matrix the first is (1, 0, 0, 1),
// meaning x + 1 >= 0. The planes are not normalised: only the sign of a dot product is usable, not
// its size as a distance.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  // Rows of the clip matrix combine into the six planes (inside where dot >= 0).
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

}  // namespace

void SceneBatcher::Build(const RenderSystem& scene, const Camera& camera, float aspect) {
  // Clearing keeps the vectors' capacity, so a steady scene stops allocating after the first
  // frames. Every list must be emptied together, since pieces and the opaque order refer to the
  // others by index.
  opaque_.Clear();
  blended_.Clear();
  blendedRuns_.clear();
  entries_.clear();
  opaqueOrder_.clear();
  pieces_.clear();
  shadows_.clear();
  particleSystems_.clear();
  texts_.clear();
  counts_ = {};

  const Transform& transform = camera.GetTransform();
  const glm::quat rotation = transform.Rotation();
  view_.view = camera.ViewMatrix();
  view_.projection = camera.ProjectionMatrix(aspect);
  view_.viewProjection = view_.projection * view_.view;
  view_.position = transform.Position();
  view_.forward = rotation * glm::vec3(0, 0, 1);
  view_.right = rotation * glm::vec3(1, 0, 0);
  view_.up = rotation * glm::vec3(0, 1, 0);
  // Must come before the collecting calls: InFrustum reads these planes and DepthOf reads view_.
  frustum_ = FrustumPlanes(view_.viewProjection);

  CollectRenderers(scene);
  PlaceShadows();
  CollectParticles(scene);
  CollectTexts(scene);

  // Sorts indices rather than the entries themselves, because renderer pieces also point into
  // entries_ by position.
  std::sort(opaqueOrder_.begin(), opaqueOrder_.end(),
            [this](std::size_t a, std::size_t b) { return entries_[a].depth < entries_[b].depth; });
  for (const std::size_t index : opaqueOrder_) {
    const Entry& entry = entries_[index];
    meshCache_.Append(opaque_, *entry.renderer, *entry.mesh, *entry.material, true);
  }
  // Back to front; equal depths keep their collection order, so frames do not flicker.
  std::stable_sort(pieces_.begin(), pieces_.end(),
                   [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
  for (const Piece& piece : pieces_) {
    const bool text = piece.kind == PieceKind::Text;
    // A new run starts only when text and non-text pieces meet. Pieces in the order shadow,
    // particle, text, text, mesh give three runs: the first two, the texts, and the mesh. Merging
    // further would break the back-to-front order.
    if (blendedRuns_.empty() || blendedRuns_.back().text != text) {
      blendedRuns_.push_back({static_cast<std::uint32_t>(blended_.indices.size()), 0, text});
    }
    EmitPiece(piece);
    // Recomputed after each piece, so the run grows with whatever was emitted. A text of blank
    // glyphs adds nothing and can leave a run of count 0.
    blendedRuns_.back().indexCount =
        static_cast<std::uint32_t>(blended_.indices.size()) - blendedRuns_.back().firstIndex;
  }
  meshCache_.EndFrame();
}

// Distance along the view direction, not straight-line distance: from the origin looking down +z,
// the point (3, 0, 4) has depth 4, not 5. Points behind the camera come out negative.
float SceneBatcher::DepthOf(const glm::vec3& point) const {
  return glm::dot(point - view_.position, view_.forward);
}

// Tests, for each plane, only the box corner lying farthest along its normal; if that one is
// outside, the whole box is. For the plane (-1, 0, 0, 10), a box spanning x 12 to 14 gives -12 +
// 10 = -2 and is rejected, while 8 to 14 gives 2 and passes. The test errs towards keeping: a box
// outside the frustum but not wholly beyond a single plane still counts as visible.
bool SceneBatcher::InFrustum(const Bounds& bounds) const {
  for (const glm::vec4& plane : frustum_) {
    const glm::vec3 normal(plane);
    const glm::vec3 farthest(normal.x >= 0.0F ? bounds.max.x : bounds.min.x,
                             normal.y >= 0.0F ? bounds.max.y : bounds.min.y,
                             normal.z >= 0.0F ? bounds.max.z : bounds.min.z);
    if (glm::dot(normal, farthest) + plane.w < 0.0F) {
      return false;
    }
  }
  return true;
}

void SceneBatcher::CollectRenderers(const RenderSystem& scene) {
  for (const MeshRenderer* renderer : scene.Renderers()) {
    const Mesh* mesh = renderer->GetMesh();
    if (mesh == nullptr || mesh->indices.empty()) {
      continue;
    }
    Entry entry;
    entry.renderer = renderer;
    entry.mesh = mesh;
    // The entry borrows the material and does not keep it alive, so the renderer must hold on to
    // it until Build is done.
    entry.material = renderer->SharedMaterial() != nullptr ? renderer->SharedMaterial().get()
                                                           : &DefaultMaterial();
    entry.bounds = renderer->WorldBounds();
    entry.depth = DepthOf(entry.bounds.Center());
    entry.visible = InFrustum(entry.bounds);
    const std::size_t index = entries_.size();
    // Culled renderers are stored too: ground whose box is off screen may still catch a shadow,
    // and a caster out of view may throw one into view.
    entries_.push_back(entry);
    if (!entry.visible) {
      ++counts_.renderersCulled;
      continue;
    }
    ++counts_.renderersDrawn;
    if (entry.material->Blend() == BlendMode::Opaque) {
      opaqueOrder_.push_back(index);
    } else {
      pieces_.push_back({entry.depth, PieceKind::Renderer, index, 0});
    }
  }
}

// Compares each caster with every entry, so the cost grows with casters times renderers. Ground is
// judged by its bounding box alone: a shadow lies flat at the box's top, whatever the mesh's
// shape.
void SceneBatcher::PlaceShadows() {
  for (const Entry& caster : entries_) {
    if (!caster.renderer->CastsBlobShadow()) {
      continue;
    }
    const glm::vec3 center = caster.bounds.Center();
    // The highest top below the caster's foot whose footprint holds the caster's centre.
    float surface = -std::numeric_limits<float>::infinity();
    for (const Entry& ground : entries_) {
      // Casters never receive shadows, so two of them stacked both shade the ground below. Blended
      // surfaces are passed over as well.
      if (&ground == &caster || ground.renderer->CastsBlobShadow() ||
          ground.material->Blend() != BlendMode::Opaque) {
        continue;
      }
      const Bounds& box = ground.bounds;
      const bool under = center.x >= box.min.x && center.x <= box.max.x && center.z >= box.min.z &&
                         center.z <= box.max.z;
      // The 0.05 tolerance lets a caster sunk slightly into its ground still find it. With its
      // foot at 1.00, a top at 1.04 is accepted and one at 1.10 is not. Among the accepted tops
      // the highest wins.
      if (under && box.max.y <= caster.bounds.min.y + 0.05F && box.max.y > surface) {
        surface = box.max.y;
      }
    }
    // Still minus infinity when no ground was found, as for an object over a void: no shadow then.
    if (std::isinf(surface)) {
      continue;
    }
    const float height = caster.bounds.min.y - surface;
    // A foot 2 units above the ground gives 1 - 2 / 5 = 0.6, hence an alpha of 0.38 * 0.6 = 0.228
    // and a radius factor of 0.75 + 0.25 * 0.6 = 0.9. The clamp turns the slightly negative height
    // of a sunken caster into full strength, and from 5 units up the shadow is dropped.
    const float fade = 1.0F - std::clamp(height / kShadowFadeHeight, 0.0F, 1.0F);
    if (fade <= 0.0F) {
      continue;
    }
    const glm::vec3 extents = caster.bounds.Extents();
    Shadow shadow;
    shadow.center = {center.x, surface + kShadowLift, center.z};
    shadow.radius = std::max(extents.x, extents.z) * kShadowSpread * (0.75F + 0.25F * fade);
    shadow.alpha = kShadowAlpha * fade;
    const Bounds footprint{shadow.center - glm::vec3(shadow.radius, 0.0F, shadow.radius),
                           shadow.center + glm::vec3(shadow.radius, 0.0F, shadow.radius)};
    // Tests the shadow's own flat box, since it can be on screen while its caster is not.
    if (!InFrustum(footprint)) {
      continue;
    }
    pieces_.push_back({DepthOf(shadow.center), PieceKind::Shadow, shadows_.size(), 0});
    shadows_.push_back(shadow);
    ++counts_.blobShadows;
  }
}

void SceneBatcher::CollectParticles(const RenderSystem& scene) {
  for (const ParticleSystem* system : scene.ParticleSystems()) {
    if (system->ParticleCount() == 0) {
      continue;
    }
    ParticleSource source;
    source.system = system;
    source.toWorld = system->SimulationToWorld();
    if (system->look.form == ParticleForm::Mesh) {
      if (system->look.mesh == nullptr) {
        continue;
      }
      const glm::vec3 size = system->look.mesh->ComputeBounds().Size();
      const float largest = std::max({size.x, size.y, size.z});
      // Scales the mesh so that its longest side equals the particle's size. A 2 x 4 x 1 mesh gets
      // 0.25, so a particle of size 0.5 is drawn at scale 0.125 with a longest side of 0.5. A mesh
      // without extent keeps 1, which avoids a division by zero.
      source.meshScale = largest > 0.0F ? 1.0F / largest : 1.0F;
    }
    const std::size_t sourceIndex = particleSystems_.size();
    particleSystems_.push_back(source);
    // Opaque mesh particles need no sorting, as the depth buffer settles what hides what, so they
    // are written at once, ahead of the sorted renderers. Other forms go through the blended pass
    // even when their blend mode is opaque.
    const bool opaqueMeshes =
        system->look.form == ParticleForm::Mesh && system->look.blend == BlendMode::Opaque;
    const std::vector<Particle>& particles = system->Particles();
    counts_.particles += particles.size();
    for (std::size_t i = 0; i < particles.size(); ++i) {
      if (opaqueMeshes) {
        EmitParticle(opaque_, source, i);
      } else {
        const glm::vec3 world(source.toWorld * glm::vec4(particles[i].position, 1.0F));
        pieces_.push_back({DepthOf(world), PieceKind::Particle, sourceIndex, i});
      }
    }
  }
}

void SceneBatcher::CollectTexts(const RenderSystem& scene) {
  // Looked up afresh each frame, and only once a text with content turns up. Text pieces are
  // recorded only after both pointers are set, so EmitText can use them unchecked.
  font_ = nullptr;
  atlas_ = nullptr;
  for (const WorldText* text : scene.Texts()) {
    if (text->text.empty()) {
      continue;
    }
    if (font_ == nullptr) {
      font_ = scene.Text().Fonts().Get(UiFont::Bold);
      if (font_ == nullptr) {
        return;  // reported once by the font library
      }
      atlas_ = &scene.Text().Glyphs();
    }
    TextStyle style;
    style.size = 1.0F;  // em units: the text's height scales them into the world
    style.align = text->align == WorldTextAlign::Left     ? TextAlign::Left
                  : text->align == WorldTextAlign::Center ? TextAlign::Center
                                                          : TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Bottom;
    style.wrap = false;
    TextSource source{text, LayOutText(font_, DecodeUtf8(text->text), style, glm::vec2(0.0F))};
    // Rasterise every glyph now: the atlas may grow, and texture coordinates need its final size.
    for (const PlacedGlyph& placed : source.layout.glyphs) {
      (void)atlas_->Find(*font_, placed.glyph);
    }
    pieces_.push_back(
        {DepthOf(text->GetTransform().Position()), PieceKind::Text, texts_.size(), 0});
    texts_.push_back(std::move(source));
  }
}

void SceneBatcher::EmitPiece(const Piece& piece) {
  BatchWriter writer(blended_);
  switch (piece.kind) {
    case PieceKind::Renderer: {
      const Entry& entry = entries_[piece.source];
      meshCache_.Append(blended_, *entry.renderer, *entry.mesh, *entry.material, false);
      break;
    }
    case PieceKind::Shadow: {
      const Shadow& shadow = shadows_[piece.source];
      const glm::vec3 c = shadow.center;
      const float r = shadow.radius;
      // Corners and texture coordinates run in the same order as in the particle and text quads,
      // seen from the side the normal points to. Back faces are culled, so reversing the order
      // would hide the shadow.
      writer.AddQuad({c + glm::vec3(-r, 0, -r), c + glm::vec3(r, 0, -r), c + glm::vec3(r, 0, r),
                      c + glm::vec3(-r, 0, r)},
                     {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)},
                     {0, 1, 0}, BatchWriter::PackColor({0.0F, 0.0F, 0.0F, shadow.alpha}),
                     BatchWriter::Flags(false, SurfaceForm::Blob, false, true));
      break;
    }
    case PieceKind::Particle:
      EmitParticle(blended_, particleSystems_[piece.source], piece.item);
      break;
    case PieceKind::Text:
      EmitText(texts_[piece.source]);
      break;
  }
}

void SceneBatcher::EmitParticle(VertexBatch& batch, const ParticleSource& source,
                                std::size_t index) {
  const ParticleSystem& system = *source.system;
  const Particle& particle = system.Particles()[index];
  const ParticleLook& look = system.look;
  // Only the centre goes through the system's transform; its rotation and scale do not turn or
  // resize the particle.
  const glm::vec3 center(source.toWorld * glm::vec4(particle.position, 1.0F));
  const bool additive = look.blend == BlendMode::Additive;
  BatchWriter writer(batch);
  if (look.form == ParticleForm::Mesh) {
    // Applied to a vertex from right to left: scale, then spin about the particle's axis, then
    // move to the centre. Another order would swing the mesh around the world origin.
    const glm::mat4 model =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.0F), center),
                               glm::radians(particle.rotation), particle.spinAxis),
                   glm::vec3(particle.size * source.meshScale));
    writer.AddMesh(*look.mesh, model, particle.color,
                   BatchWriter::Flags(look.lit, SurfaceForm::Solid, additive, true),
                   look.blend == BlendMode::Opaque);
    return;
  }
  const float half = particle.size * 0.5F;
  const float angle = glm::radians(particle.rotation);
  // Turns the camera's own axes within the screen plane, so the quad keeps facing the viewer. At
  // 90 degrees, right becomes the camera's up and up becomes its negative right, each half a
  // particle long.
  const glm::vec3 right = (std::cos(angle) * view_.right + std::sin(angle) * view_.up) * half;
  const glm::vec3 up = (-std::sin(angle) * view_.right + std::cos(angle) * view_.up) * half;
  const SurfaceForm form = look.form == ParticleForm::SoftDisc ? SurfaceForm::Glow
                           : look.form == ParticleForm::Disc   ? SurfaceForm::Dot
                                                               : SurfaceForm::Solid;
  writer.AddQuad(
      {center - right - up, center + right - up, center + right + up, center - right + up},
      {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, -view_.forward,
      BatchWriter::PackColor(particle.color), BatchWriter::Flags(look.lit, form, additive, true));
}

void SceneBatcher::EmitText(const TextSource& source) {
  const WorldText& text = *source.text;
  const float scale = text.height;
  const glm::mat4& placement = text.GetTransform().LocalToWorld();
  const glm::vec3 origin(placement[3]);
  // The matrix columns are the object's axes in world space, with its scale as their length. The
  // text faces along its negative z axis.
  glm::vec3 right(placement[0]);
  glm::vec3 up(placement[1]);
  glm::vec3 facing = -glm::vec3(placement[2]);
  if (text.faceCamera) {
    // Replaces the direction but keeps the length, so a text that faces the camera still follows
    // its object's scale.
    right = view_.right * glm::length(right);
    up = view_.up * glm::length(up);
    facing = -view_.forward;
  }
  // Centres the block vertically on the object. A block 2 em high with a text height of 0.5 runs
  // from (0 - 1) * 0.5 = -0.5 to (2 - 1) * 0.5 = 0.5 along up.
  const float middle = source.layout.size.y * 0.5F;
  const glm::u8vec4 color = BatchWriter::PackColor(text.color);
  const glm::u8vec4 flags = BatchWriter::Flags(false, SurfaceForm::Text, false, text.fogged);
  // Converts texels to 0..1 coordinates. A later growth of the atlas would make coordinates
  // already written wrong, which is why no new glyph may be added once emitting starts.
  const glm::vec2 perTexel(1.0F / static_cast<float>(atlas_->Width()),
                           1.0F / static_cast<float>(atlas_->Height()));
  BatchWriter writer(blended_);
  const auto at = [&](glm::vec2 em) {
    return origin + right * (em.x * scale) + up * ((em.y - middle) * scale);
  };
  for (const PlacedGlyph& placed : source.layout.glyphs) {
    const AtlasGlyph* glyph = atlas_->Find(*font_, placed.glyph);
    // Glyphs without an image, such as spaces, get no quad and are not counted; the layout has
    // already placed the glyphs after them.
    if (glyph == nullptr || glyph->blank) {
      continue;
    }
    const glm::vec2 low = placed.pen + glyph->quadMin;
    const glm::vec2 high = placed.pen + glyph->quadMax;
    // Texel rows run down the atlas while the quad's y runs up.
    const glm::vec2 uvLow = glm::vec2(glyph->texelMin.x, glyph->texelMax.y) * perTexel;
    const glm::vec2 uvHigh = glm::vec2(glyph->texelMax.x, glyph->texelMin.y) * perTexel;
    writer.AddQuad({at(low), at({high.x, low.y}), at(high), at({low.x, high.y})},
                   {uvLow, glm::vec2(uvHigh.x, uvLow.y), uvHigh, glm::vec2(uvLow.x, uvHigh.y)},
                   facing, color, flags);
    ++counts_.glyphs;
  }
}

}  // namespace skyhop
