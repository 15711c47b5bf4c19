#include "platform/desktop/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view Version = "#version 300 es\n";

GLuint Compile(GLenum stage, std::string_view source, std::string_view defines, const std::string& name) {
  const std::string text = std::string(Version) + std::string(defines) + std::string(source);
  const GLuint shader = glCreateShader(stage);
  const char* pointer = text.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _name(std::move(name)) {
  const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, defines, _name);
  GLuint fragmentShader = 0;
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
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetProgramInfoLog(_program, length, nullptr, log.data());
    glDeleteProgram(_program);
    throw std::runtime_error("shader " + _name + " does not link: " + log.data());
  }
  CheckGl(_name.c_str());
}

GlProgram::~GlProgram() { glDeleteProgram(_program); }

GLint GlProgram::Uniform(const char* name) {
  if (auto found = _uniforms.find(name); found != _uniforms.end()) return found->second;
  const GLint location = glGetUniformLocation(_program, name);
  _uniforms.emplace(name, location);
  return location;
}

}  // namespace Engine
