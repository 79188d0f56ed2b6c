#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace skyhop {

// A linked GLSL program. Sources are written once in the subset shared by desktop GLSL 3.30
// and GLSL ES 3.00; Create puts the right #version line (and ES precisions) in front, from
// the context current at the time. Needs a current GL context for its whole life.
class ShaderProgram {
 public:
  // Compiles and links; null after one error line naming `name` and the compiler's message.
  static std::unique_ptr<ShaderProgram> Create(std::string_view name, std::string_view vertexBody,
                                               std::string_view fragmentBody);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // The lines every shader starts with on the current context.
  [[nodiscard]] static std::string Prelude();

  void Use() const;
  // A uniform's location, -1 when the program has none by that name (setting -1 is a no-op).
  [[nodiscard]] int Uniform(const char* name) const;
  [[nodiscard]] unsigned int Id() const { return program_; }
  // Forgets the GL program without deleting it, for owners that leave it to the context.
  void LeaveToContext() { program_ = 0; }

 private:
  explicit ShaderProgram(unsigned int program) : program_(program) {}
  unsigned int program_;
};

}  // namespace skyhop
