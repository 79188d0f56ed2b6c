#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/GlApi.h"
#include "engine/gfx/GlOffset.h"
#include "engine/gfx/GlStateScope.h"
#include "engine/gfx/GlyphTexture.h"
#include "engine/gfx/PassClock.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthSlices.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/SkyBackground.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSystem.h"

namespace skyhop {

namespace {

// The frame's colour where there is neither camera nor sky.
constexpr Color kNoCameraColor{0.08F, 0.08F, 0.1F, 1.0F};

// Frames between depth clears on a software rasteriser (see DepthSlices).
constexpr int kSoftwareDepthSlices = 4;

glm::vec3 Rgb(const Color& color) {
  return {color.r, color.g, color.b};
}

// `color` seen through `veil` (premultiplied).
glm::vec3 Veiled(const glm::vec3& color, const Color& veil) {
  return color * (1.0F - veil.a) + Rgb(veil);
}

// One streamed vertex array: a buffer of RenderVertex and its indices.
struct StreamedBatch {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;

  void Create() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(RenderVertex));
    const auto offset = [](std::size_t bytes) { return GlOffset(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                          offset(offsetof(RenderVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, kStride, offset(offsetof(RenderVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          offset(offsetof(RenderVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(RenderVertex, uv)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, kStride,
                          offset(offsetof(RenderVertex, flags)));
    glBindVertexArray(0);
  }

  void Destroy() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
  }

  // Uploads the batch and leaves its vertex array bound.
  void Upload(const VertexBatch& batch) const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(RenderVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
  }

  // Draws `count` indices from `first` of the uploaded batch.
  static void DrawRange(std::uint32_t first, std::uint32_t count) {
    if (count == 0) {
      return;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   GlOffset(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
  }
};

// A scene program and where its uniforms live. Built by the first frame's warm-up (see
// Gpu::WarmUp), through Ready() like any draw.
struct SceneProgram {
  std::string_view name;
  std::string_view fragment;
  bool tried = false;
  std::unique_ptr<ShaderProgram> program;
  GLint viewProjection = -1;
  GLint cameraPosition = -1;
  GLint cameraForward = -1;
  GLint toLight = -1;
  GLint lightColor = -1;
  GLint skyAmbient = -1;
  GLint groundAmbient = -1;
  GLint fogTop = -1;
  GLint fogBottom = -1;
  GLint fogRange = -1;
  GLint glyphs = -1;
  GLint veil = -1;

  SceneProgram(std::string_view programName, std::string_view fragmentBody)
      : name(programName), fragment(fragmentBody) {}

  // Builds the program unless that was tried; false when it does not build (logged once).
  bool Ready() {
    if (!tried) {
      tried = true;
      Build();
    }
    return program != nullptr;
  }

  void Build() {
    program = ShaderProgram::Create(name, scene_shaders::kSceneVertex, fragment);
    if (program == nullptr) {
      return;
    }
    viewProjection = program->Uniform("uViewProjection");
    cameraPosition = program->Uniform("uCameraPosition");
    cameraForward = program->Uniform("uCameraForward");
    toLight = program->Uniform("uToLight");
    lightColor = program->Uniform("uLightColor");
    skyAmbient = program->Uniform("uSkyAmbient");
    groundAmbient = program->Uniform("uGroundAmbient");
    fogTop = program->Uniform("uFogTop");
    fogBottom = program->Uniform("uFogBottom");
    fogRange = program->Uniform("uFogRange");
    glyphs = program->Uniform("uGlyphs");
    veil = program->Uniform("uVeil");
  }
};

// The frame's view, light and fog, as both scene programs take them.
struct SceneUniforms {
  ViewSetup view;
  glm::vec3 toLight{0.0F, 1.0F, 0.0F};
  glm::vec3 lightColor{0.0F};
  glm::vec3 skyAmbient{1.0F};
  glm::vec3 groundAmbient{1.0F};
  glm::vec3 fogTop{0.0F};
  glm::vec3 fogBottom{0.0F};
  glm::vec2 fogRange{0.0F};  // start, 1 / length; 0 length scale means no fog
  glm::vec4 veil{0.0F};      // premultiplied colour, cover

  void Apply(const SceneProgram& target) const {
    target.program->Use();
    glUniformMatrix4fv(target.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(target.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform3fv(target.cameraForward, 1, glm::value_ptr(view.forward));
    glUniform3fv(target.toLight, 1, glm::value_ptr(toLight));
    glUniform3fv(target.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(target.skyAmbient, 1, glm::value_ptr(skyAmbient));
    glUniform3fv(target.groundAmbient, 1, glm::value_ptr(groundAmbient));
    glUniform3fv(target.fogTop, 1, glm::value_ptr(fogTop));
    glUniform3fv(target.fogBottom, 1, glm::value_ptr(fogBottom));
    glUniform2fv(target.fogRange, 1, glm::value_ptr(fogRange));
    glUniform1i(target.glyphs, 0);
    glUniform4fv(target.veil, 1, glm::value_ptr(veil));
  }
};

SceneUniforms GatherUniforms(const DirectionalLight* light, const ViewSetup& view,
                             const SkyBackground* sky) {
  SceneUniforms uniforms;
  uniforms.view = view;
  if (light != nullptr) {
    uniforms.toLight = -light->GetTransform().Forward();
    uniforms.lightColor = Rgb(light->color) * light->intensity;
    uniforms.skyAmbient = Rgb(light->skyAmbient);
    uniforms.groundAmbient = Rgb(light->groundAmbient);
  }  // else plain ambient light from everywhere: unlit scenes still read
  if (sky != nullptr && sky->fogEnabled) {
    Color top = sky->TopColor();
    Color bottom = sky->BottomColor();
    if (sky->fogColorSource == SkyBackground::FogColor::SkyBottom) {
      top = bottom;
    } else if (sky->fogColorSource == SkyBackground::FogColor::Fixed) {
      top = bottom = sky->fixedFogColor;
    }
    uniforms.fogTop = Rgb(top);
    uniforms.fogBottom = Rgb(bottom);
    uniforms.fogRange = {sky->fogStart, 1.0F / std::max(sky->fogEnd - sky->fogStart, 1e-3F)};
  }
  return uniforms;
}

}  // namespace

struct SceneRenderer::Gpu {
  SceneProgram opaqueProgram{"opaque scene", scene_shaders::kOpaqueFragment};
  SceneProgram blendedProgram{"blended scene", scene_shaders::kBlendedFragment};
  bool skyTried = false;
  std::unique_ptr<ShaderProgram> sky;
  StreamedBatch opaque;
  StreamedBatch blended;
  GLuint emptyVertexArray = 0;  // the sky's vertices come from gl_VertexID
  GLuint glyphTexture = 0;
  GLint skyTop = -1;
  GLint skyBottom = -1;
  bool warmedUp = false;
  DepthSlices depthSlices{1};

  // The sky's program, built on its first use like the scene's; null when it does not build.
  ShaderProgram* Sky() {
    if (!skyTried) {
      skyTried = true;
      sky = ShaderProgram::Create("sky", scene_shaders::kSkyVertex, scene_shaders::kSkyFragment);
      if (sky != nullptr) {
        skyTop = sky->Uniform("uTop");
        skyBottom = sky->Uniform("uBottom");
      }
    }
    return sky.get();
  }

  // The three passes, each setting all the state it draws with, so that the warm-up below
  // draws with exactly the states a frame does. False when a program does not build.
  bool DrawOpaque(const SceneUniforms& uniforms, const VertexBatch& batch) {
    TestDepthAndCull(true);
    glDisable(GL_BLEND);
    return DrawBatch(opaqueProgram, opaque, uniforms, batch);
  }

  // The whole screen, first, with neither depth nor blending: a software rasteriser then takes
  // it for what it is, a plain fill of every tile, and it stands in for clearing the colour.
  // Testing depth against the world instead (sky last) costs a read of every pixel's depth.
  bool DrawSky(const glm::vec3& top, const glm::vec3& bottom) {
    if (Sky() == nullptr) {
      return false;
    }
    sky->Use();
    glUniform3fv(skyTop, 1, glm::value_ptr(top));
    glUniform3fv(skyBottom, 1, glm::value_ptr(bottom));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return true;
  }

  bool DrawBlended(const SceneUniforms& uniforms, const VertexBatch& batch) {
    TestDepthAndCull(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied (see the blended fragment stage)
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    return DrawBatch(blendedProgram, blended, uniforms, batch);
  }

  // Both mesh passes test depth and cull back faces; only the opaque one writes depth.
  static void TestDepthAndCull(bool writeDepth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(writeDepth ? GL_TRUE : GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see Mesh: clockwise from outside in this left-handed world
  }

  // Streams `batch` through `stream` and draws it with `target`, the pass's state already set.
  static bool DrawBatch(SceneProgram& target, const StreamedBatch& stream,
                        const SceneUniforms& uniforms, const VertexBatch& batch) {
    if (!target.Ready()) {
      return false;
    }
    uniforms.Apply(target);
    stream.Upload(batch);
    StreamedBatch::DrawRange(0, static_cast<std::uint32_t>(batch.indices.size()));
    return true;
  }

  // Draws once with every program and state a frame can use. A driver may compile for each
  // state at the first draw that uses it (a software rasteriser does, for tens of milliseconds
  // each): done here, at start-up, instead of in whichever frame first shows a sign or a spark.
  // The triangle has no area, so it covers no pixel; the sky does, before the frame paints its own.
  bool WarmUp() {
    warmedUp = true;
    VertexBatch speck;
    speck.vertices.resize(3);
    speck.indices = {0, 1, 2};
    const SceneUniforms uniforms;
    return DrawSky(glm::vec3(0.0F), glm::vec3(0.0F)) && DrawOpaque(uniforms, speck) &&
           DrawBlended(uniforms, speck);
  }

  ~Gpu() {
    opaque.Destroy();
    blended.Destroy();
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteTextures(1, &glyphTexture);
  }
};

std::unique_ptr<SceneRenderer> SceneRenderer::Create() {
  auto gpu = std::make_unique<Gpu>();
  gpu->opaque.Create();
  gpu->blended.Create();
  glGenVertexArrays(1, &gpu->emptyVertexArray);
  if (GlIsSoftwareRasterizer()) {
    gpu->depthSlices = DepthSlices(kSoftwareDepthSlices);
  }
  glGenTextures(1, &gpu->glyphTexture);
  glBindTexture(GL_TEXTURE_2D, gpu->glyphTexture);
  // No mipmaps: every blended pixel samples the atlas, and a software rasteriser compiles
  // trilinear sampling into a far longer program (a slower first frame) and runs it slower.
  // Distance fields stand a few times' shrinking with plain bilinear filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(gpu)));
}

SceneRenderer::SceneRenderer(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}

bool SceneRenderer::WarmUp() {
  if (gpu_->warmedUp) {
    return true;
  }
  const GlStateScope saved;
  // The atlas as it starts, blank, which the draws compile for; the first Draw copies it again
  // only once glyphs were added (copying over a texture the warm-up drew with waits for it).
  UploadBlankGlyphTexture(gpu_->glyphTexture, GlyphAtlas::kWidth, GlyphAtlas::kInitialHeight);
  uploadedGlyphRevision_ = GlyphAtlas::kBlankRevision;
  return gpu_->WarmUp();
}

int SceneRenderer::ProgramsBuilt() const {
  int built = gpu_->skyTried ? 1 : 0;
  for (const SceneProgram* program : {&gpu_->opaqueProgram, &gpu_->blendedProgram}) {
    built += program->tried ? 1 : 0;
  }
  return built;
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::UploadGlyphs(const GlyphAtlas& atlas) {
  if (atlas.Revision() == uploadedGlyphRevision_) {
    return;
  }
  UploadGlyphTexture(gpu_->glyphTexture, atlas.Width(), atlas.Height(), atlas.Pixels().data());
  uploadedGlyphRevision_ = atlas.Revision();
}

bool SceneRenderer::Draw(RenderSystem& scene, int width, int height, const Color& veil) {
  const GlStateScope saved;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // The blended pass's texture must be complete for its warm-up to draw with the frame's state.
  UploadGlyphs(scene.Text().Glyphs());
  if (!gpu_->warmedUp && !gpu_->WarmUp()) {
    return false;
  }
  PassClock& passes = scene.Passes();
  passes.Restart();
  glDepthMask(GL_TRUE);
  const Camera* camera = scene.MainCamera();
  const SkyBackground* sky = scene.Sky();
  SceneBatcher& batcher = scene.Batcher();
  const DepthSlices::Frame depth = gpu_->depthSlices.Next(width, height);
  const GLbitfield clearDepth = depth.clear ? GL_DEPTH_BUFFER_BIT : 0;
  GlDepthRange(depth.nearDepth, depth.farDepth);
  // The sky covers every pixel the world leaves, so only depth needs clearing under it.
  if (sky != nullptr) {
    if (clearDepth != 0) {
      glClear(clearDepth);
    }
    if (!gpu_->DrawSky(Veiled(Rgb(sky->TopColor()), veil), Veiled(Rgb(sky->BottomColor()), veil))) {
      return false;
    }
  } else {
    const glm::vec3 clear =
        Veiled(Rgb(camera != nullptr ? camera->backgroundColor : kNoCameraColor), veil);
    glClearColor(clear.r, clear.g, clear.b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | clearDepth);
  }
  passes.Lap("sky");

  SceneUniforms uniforms;
  if (camera != nullptr) {
    batcher.Build(scene, *camera,
                  static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1)));
    uniforms = GatherUniforms(scene.Light(), batcher.View(), sky);
    uniforms.veil = {veil.r, veil.g, veil.b, veil.a};
    passes.Lap("scene batching (CPU)");
    if (!batcher.Opaque().indices.empty() && !gpu_->DrawOpaque(uniforms, batcher.Opaque())) {
      return false;
    }
    passes.Lap("world");
  }
  if (camera == nullptr || batcher.Blended().indices.empty()) {
    return true;
  }
  const bool drawn = gpu_->DrawBlended(uniforms, batcher.Blended());
  passes.Lap("world blended");
  return drawn;
}

}  // namespace skyhop
