/*
 * Compiles a vertex and a fragment shader, links them and remembers uniform locations by name.
 * Both stages get the same version line and defines. A failure at either stage frees what was made
 * so far and throws with the driver's log.
 */
#include "platform/desktop/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// GLSL accepts nothing but blanks and comments before the version line, so the defines have to
// follow it.
constexpr std::string_view Version = "#version 300 es\n";

/// What the compiler said of a shader, or the linker of a program.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zeroed byte keeps the text terminated even when the driver reports a log length of
  // 0.
  std::vector<char> log(static_cast<std::size_t>(length) + 1);
  getLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum stage, std::string_view source, std::string_view defines, const std::string& name) {
  // Joined into one string because glShaderSource gets no length and needs a terminated text,
  // which a string_view does not promise.
  const std::string text = std::string(Version) + std::string(defines) + std::string(source);
  const GLuint shader = glCreateShader(stage);
  const char* pointer = text.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _name(std::move(name)) {
  const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, defines, _name);
  GLuint fragmentShader = 0;
  // The destructor does not run when a constructor throws, so the first shader has to be freed
  // here.
  try {
    fragmentShader = Compile(GL_FRAGMENT_SHADER, fragment, defines, _name);
  } catch (...) {
    glDeleteShader(vertexShader);
    throw;
  }
  _program = glCreateProgram();
  glAttachShader(_program, vertexShader);
  glAttachShader(_program, fragmentShader);
  glLinkProgram(_program);
  // Attached shaders are only marked for deletion and go away together with the program.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(_program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(_program);
    throw std::runtime_error("shader " + _name + " does not link: " + log);
  }
  CheckGl(_name.c_str());
}

GlProgram::~GlProgram() { glDeleteProgram(_program); }

// A location of -1 is remembered too. The program is linked once, so a stored location stays valid
// for its whole life.
GLint GlProgram::Uniform(const char* name) {
  if (auto found = _uniforms.find(name); found != _uniforms.end()) return found->second;
  const GLint location = glGetUniformLocation(_program, name);
  _uniforms.emplace(name, location);
  return location;
}

}  // namespace Engine
