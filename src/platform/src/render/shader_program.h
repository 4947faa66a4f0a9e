// A linked GL program from a vertex and a fragment stage. Sources are written in the subset that both
// GLSL 3.30 core and GLSL ES 3.00 accept, so the only difference between desktop and phone is the
// version line put in front of them here.
#pragma once

#include <string>
#include <string_view>

#include "render/gl.h"

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Logs the compiler's or linker's message and returns false when the driver refuses the sources.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  // Build in two halves: Start hands the sources to the driver, Finish waits for its answer, as Build
  // returns it. Asking is what waits (in a browser, on another process), so work done in between
  // overlaps the compiling.
  void Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  bool Finish();

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  std::string name_;
  GLuint program_ = 0;
  GLuint vertex_ = 0, fragment_ = 0;  // until Finish
  bool linked_ = false;
};

}  // namespace engine
