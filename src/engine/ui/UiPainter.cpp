#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/GlApi.h"
#include "engine/gfx/GlOffset.h"
#include "engine/gfx/GlStateScope.h"
#include "engine/gfx/GlyphTexture.h"
#include "engine/gfx/PassClock.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiShaders.h"

namespace skyhop {

namespace {
static_assert(sizeof(UiVertex) == 76, "the vertex layout below expects 76-byte vertices");

std::unique_ptr<ShaderProgram> BuildProgram(UiShaderKind kind, std::string_view name) {
  return ShaderProgram::Create(name, UiShaders::Vertex(), UiShaders::Fragment(kind));
}

GLuint MakeTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Attribute(GLuint location, GLint components, GLenum type, bool normalised,
               std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalised ? GL_TRUE : GL_FALSE,
                        sizeof(UiVertex), GlOffset(offset));
}

// What a draw call is called in a diagnostic run's pass times.
std::string PassName(const UiDrawCommand& command) {
  switch (command.mode) {
    case UiPaintMode::Flat:
      return "ui flat";
    case UiPaintMode::RoundedBox:
      return "ui shapes";
    case UiPaintMode::Glyph:
      return "ui text";
    case UiPaintMode::Sprite:
      break;
  }
  return "ui " + (command.sprite != nullptr ? command.sprite->Name() : std::string("sprite"));
}

}  // namespace

struct UiPainter::Gpu {
  // Built by the warm-up of the first paint (see WarmUp).
  struct Program {
    UiShaderKind kind;
    std::string_view name;
    bool tried = false;
    std::unique_ptr<ShaderProgram> shader;
    GLint screenUniform = -1;

    Program(UiShaderKind shaderKind, std::string_view programName)
        : kind(shaderKind), name(programName) {}

    // False when the program does not build (ShaderProgram logged why).
    bool Ready() {
      if (!tried) {
        tried = true;
        shader = BuildProgram(kind, name);
        if (shader != nullptr) {
          screenUniform = shader->Uniform("uScreen");
          if (kind == UiShaderKind::Textured) {
            shader->Use();
            glUniform1i(shader->Uniform("uTexture"), 0);
          }
        }
      }
      return shader != nullptr;
    }
  };
  Program shapes{UiShaderKind::Shapes, "UI shapes"};
  Program textured{UiShaderKind::Textured, "UI textured"};
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint atlas = 0;
  std::uint64_t atlasRevision = 0;
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    GLuint texture = 0;
  };
  std::unordered_map<const Sprite*, SpriteTexture> sprites;

  Gpu() = default;
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  ~Gpu() {
    for (auto& [key, entry] : sprites) {
      glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &atlas);
    const std::array<GLuint, 2> buffers = {vertexBuffer, indexBuffer};
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    glDeleteVertexArrays(1, &vao);
  }

  void UploadAtlas(const GlyphAtlas& glyphs) {
    if (glyphs.Revision() == atlasRevision) {
      return;
    }
    atlasRevision = glyphs.Revision();
    glActiveTexture(GL_TEXTURE0);
    UploadGlyphTexture(atlas, glyphs.Width(), glyphs.Height(), glyphs.Pixels().data());
  }

  GLuint TextureFor(const std::shared_ptr<const Sprite>& sprite) {
    auto found = sprites.find(sprite.get());
    if (found != sprites.end() && !found->second.sprite.expired()) {
      return found->second.texture;
    }
    GLuint texture = 0;
    if (found != sprites.end()) {
      texture = found->second.texture;  // a new sprite where a freed one lived
      glBindTexture(GL_TEXTURE_2D, texture);
    } else {
      texture = MakeTexture();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->Width(), sprite->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite->Pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    sprites[sprite.get()] = {sprite, texture};
    return texture;
  }

  // Frees the textures of sprites nobody holds any more.
  void DropFreedSprites() {
    for (auto it = sprites.begin(); it != sprites.end();) {
      if (it->second.sprite.expired()) {
        glDeleteTextures(1, &it->second.texture);
        it = sprites.erase(it);
      } else {
        ++it;
      }
    }
  }
};

UiPainter::UiPainter(PassClock& passes) : passes_(passes) {}

UiPainter::~UiPainter() = default;

void UiPainter::ReleaseGraphics() {
  gpu_.reset();
}

int UiPainter::ProgramsBuilt() const {
  if (gpu_ == nullptr) {
    return 0;
  }
  int built = 0;
  for (const Gpu::Program* program : {&gpu_->shapes, &gpu_->textured}) {
    built += program->tried ? 1 : 0;
  }
  return built;
}

void UiPainter::Create() {
  gpu_ = std::make_unique<Gpu>();
  Gpu& gpu = *gpu_;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  Attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
  Attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
  Attribute(2, 2, GL_FLOAT, false, offsetof(UiVertex, local));
  Attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, sweep));
  Attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
  Attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, fill));
  Attribute(6, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
  Attribute(7, 1, GL_FLOAT, false, offsetof(UiVertex, mode));
  Attribute(8, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outline));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  gpu.atlas = MakeTexture();
  glBindVertexArray(0);
}

void UiPainter::Paint(const UiDrawList& list, const GlyphAtlas& atlas, int width, int height,
                      bool veilFolded) {
  if (failed_ || width <= 0 || height <= 0) {
    return;
  }
  if (gpu_ == nullptr) {
    // Also when this frame shows no UI (the intro): the first frame is start-up anyway.
    Create();
    WarmUp(&atlas, width, height);
  }
  const std::uint32_t firstIndex = veilFolded ? list.veilQuads * 6 : 0;
  if (list.indices.size() > firstIndex) {
    Draw(list, &atlas, width, height, firstIndex);
  }
}

void UiPainter::WarmUpGraphics(int width, int height) {
  if (gpu_ != nullptr || failed_ || width <= 0 || height <= 0) {
    return;
  }
  Create();
  // The atlas as it starts, blank; the first paint copies it again only once glyphs were added.
  UploadBlankGlyphTexture(gpu_->atlas, GlyphAtlas::kWidth, GlyphAtlas::kInitialHeight);
  glBindTexture(GL_TEXTURE_2D, 0);
  gpu_->atlasRevision = GlyphAtlas::kBlankRevision;
  WarmUp(nullptr, width, height);
}

void UiPainter::WarmUp(const GlyphAtlas* atlas, int width, int height) {
  // One quad for each program and texture format (flat quads draw like rounded ones), all four
  // corners on one point so that it covers no pixel: a driver that compiles per program and
  // texture format at first use does it now, at start-up, not in the frame that first shows a
  // panel, a word or a picture.
  const std::vector<std::uint8_t> whitePixel(4, 255);
  const std::shared_ptr<const Sprite> white = Sprite::FromRgba(1, 1, whitePixel, "white");
  UiDrawList specks;
  for (const UiPaintMode mode :
       {UiPaintMode::RoundedBox, UiPaintMode::Glyph, UiPaintMode::Sprite}) {
    const auto first = static_cast<std::uint32_t>(specks.vertices.size());
    UiVertex corner;
    corner.mode = static_cast<float>(mode);
    specks.vertices.insert(specks.vertices.end(), 4, corner);
    specks.commands.push_back({static_cast<std::uint32_t>(specks.indices.size()), 6, mode,
                               mode == UiPaintMode::Sprite ? white : nullptr});
    specks.indices.insert(specks.indices.end(),
                          {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Draw(specks, atlas, width, height, 0);
}

void UiPainter::Draw(const UiDrawList& list, const GlyphAtlas* atlas, int width, int height,
                     std::uint32_t firstIndex) {
  Gpu& gpu = *gpu_;
  const GlStateScope saved;
  passes_.Restart();
  gpu.DropFreedSprites();
  if (atlas != nullptr) {
    gpu.UploadAtlas(*atlas);
  }

  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  Gpu::Program* current = nullptr;
  for (const UiDrawCommand& command : list.commands) {
    const std::uint32_t skipped =
        std::min(command.indexCount, firstIndex - std::min(firstIndex, command.firstIndex));
    const std::uint32_t count = command.indexCount - skipped;
    if (count == 0) {
      continue;
    }
    Gpu::Program* program = &gpu.textured;
    if (command.mode == UiPaintMode::Flat || command.mode == UiPaintMode::RoundedBox) {
      program = &gpu.shapes;
    } else if (command.mode == UiPaintMode::Sprite && command.sprite != nullptr) {
      glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(command.sprite));
    } else {
      glBindTexture(GL_TEXTURE_2D, gpu.atlas);
    }
    if (program != current) {
      if (!program->Ready()) {
        failed_ = true;  // the UI stays undrawn from now on; ShaderProgram logged why
        break;
      }
      program->shader->Use();
      glUniform2f(program->screenUniform, static_cast<float>(width), static_cast<float>(height));
      current = program;
    }
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        GlOffset(static_cast<std::size_t>(command.firstIndex + skipped) * sizeof(std::uint32_t)));
    if (passes_.On()) {
      passes_.Lap(PassName(command));
    }
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace skyhop
