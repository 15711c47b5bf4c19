#pragma once
// A linked shader program and its uniform locations.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/Gl.h"

namespace Engine {

class GlProgram {
 public:
  /// `defines` is inserted after the version line of both stages. Throws std::runtime_error with the compiler's log.
  GlProgram(std::string name, std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return _program; }
  /// -1 for a uniform the compiler removed, which OpenGL ignores.
  GLint Uniform(const char* name);

 private:
  std::string _name;
  GLuint _program = 0;
  std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace Engine
