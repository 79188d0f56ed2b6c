#include "engine/gfx/ShaderProgram.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/GlApi.h"

namespace skyhop {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  std::string message(text.data());
  for (char& c : message) {
    if (c == '\n' || c == '\r') {
      c = ' ';  // one error line
    }
  }
  return message;
}

GLuint Compile(GLenum stage, std::string_view body) {
  const std::string source = ShaderProgram::Prelude() + std::string(body);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// Why a program did not link: the first stage that did not compile, or the link itself. Asked
// only after a failed link: each status query waits for the driver, which otherwise compiles
// and links on while the caller goes on.
void LogBuildFailure(GLuint program, GLuint vertex, GLuint fragment, std::string_view name) {
  for (const GLuint shader : {vertex, fragment}) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
      LogError("the " + std::string(name) + (shader == vertex ? " vertex" : " fragment") +
               " shader does not compile on this driver: " + InfoLog(shader, false));
      return;
    }
  }
  LogError("the " + std::string(name) +
           " shaders do not link on this driver: " + InfoLog(program, true));
}

}  // namespace

std::string ShaderProgram::Prelude() {
  // The one place that chooses the shading language version.
  // SCREEN_LINEAR qualifies what is drawn flat on the screen (every w is 1): perspective-correct
  // interpolation gives it the same values for a divide per pixel, which a software rasteriser
  // pays in full. OpenGL ES 3.00 has no such qualifier.
  if (GlIsDesktop()) {
    return "#version 330 core\n#define SCREEN_LINEAR noperspective\n";
  }
  return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
         "#define SCREEN_LINEAR\n";
}

std::unique_ptr<ShaderProgram> ShaderProgram::Create(std::string_view name,
                                                     std::string_view vertexBody,
                                                     std::string_view fragmentBody) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A stage that does not compile fails the link too: one status query says both.
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    LogBuildFailure(program, vertex, fragment, name);
  }
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (ok != GL_TRUE) {
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) {
    glDeleteProgram(program_);
  }
}

void ShaderProgram::Use() const {
  glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
  return glGetUniformLocation(program_, name);
}

}  // namespace skyhop
