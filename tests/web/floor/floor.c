// The floor the game's start is measured against: the least an emscripten WebGL 2 page does
// before its first frame (a context, one shader pair, one triangle), loaded the same way.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>

static GLuint program;
static int frames;

static GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, NULL);
  glCompileShader(shader);
  glAttachShader(program, shader);
  return shader;
}

static void Frame(void) {
  glClearColor(0.2f, 0.5f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  if (++frames == 1) {
    printf("floor: first frame\n");
  }
}

int main(void) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#canvas", &attributes);
  emscripten_webgl_make_context_current(context);
  program = glCreateProgram();
  Compile(GL_VERTEX_SHADER,
          "#version 300 es\n"
          "void main() { vec2 p[3] = vec2[3](vec2(-1, -1), vec2(1, -1), vec2(0, 1));\n"
          "  gl_Position = vec4(p[gl_VertexID] * 0.5, 0, 1); }\n");
  Compile(GL_FRAGMENT_SHADER,
          "#version 300 es\nprecision mediump float; out vec4 color;\n"
          "void main() { color = vec4(1, 0.8, 0.2, 1); }\n");
  glLinkProgram(program);
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}
