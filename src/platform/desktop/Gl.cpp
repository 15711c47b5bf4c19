#include "platform/desktop/Gl.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Engine {

#ifndef NDEBUG
void CheckGl(const char* where) {
  std::string errors;
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    char code[16];
    std::snprintf(code, sizeof code, " 0x%04X", error);
    errors += code;
  }
  if (!errors.empty()) throw std::logic_error(std::string("OpenGL error") + errors + " in " + where);
}
#endif

}  // namespace Engine
