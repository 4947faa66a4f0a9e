#include "render/shader_program.h"

#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

// Precision statements are required by GLSL ES and accepted (and ignored) by desktop GLSL.
const char* VersionLine() {
  return GlIsDesktop() ? "#version 330 core\nprecision highp float;\n"
                       : "#version 300 es\nprecision highp float;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  for (char& c : log)
    if (c == '\n') c = ' ';  // one log line
  return log;
}

GLuint Compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {VersionLine(), source.data()};
  const GLint lengths[] = {-1, static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  return shader;
}

// Why a program did not link: a stage that does not compile, else the linker's own word. Asked only
// after a failed link, since each question waits for the driver to finish compiling, and in a
// browser for another process to answer.
std::string LinkFailure(std::string_view name, GLuint program, GLuint vertex, GLuint fragment) {
  for (const GLuint shader : {vertex, fragment}) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
      return std::string(name) + (shader == vertex ? " vertex" : " fragment") +
             " shader does not compile: " + InfoLog(shader, false);
  }
  return std::string(name) + " shader does not link: " + InfoLog(program, true);
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource) {
  Start(name, vertexSource, fragmentSource);
  return Finish();
}

void ShaderProgram::Start(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource) {
  name_ = name;
  vertex_ = Compile(GL_VERTEX_SHADER, vertexSource);
  fragment_ = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex_);
  glAttachShader(program_, fragment_);
  glLinkProgram(program_);
}

bool ShaderProgram::Finish() {
  if (!vertex_) return linked_;
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) Log::Error(LinkFailure(name_, program_, vertex_, fragment_));
  glDeleteShader(vertex_);
  glDeleteShader(fragment_);
  vertex_ = fragment_ = 0;
  linked_ = ok;
  if (ok) return true;
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

}  // namespace engine
