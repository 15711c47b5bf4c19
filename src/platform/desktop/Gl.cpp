/*
 * Reports pending OpenGL errors as an exception in debug builds and makes textures with the
 * renderer's usual sampling.
 */
#include "platform/desktop/Gl.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Engine {

#ifndef NDEBUG
void CheckGl(const char* where) {
  std::string errors;
  // OpenGL can hold several error flags, and each call returns and clears one.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    char code[16];
    std::snprintf(code, sizeof code, " 0x%04X", error);
    errors += code;
  }
  if (!errors.empty()) throw std::logic_error(std::string("OpenGL error") + errors + " in " + where);
}
#endif

GLuint NewSmoothTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps; without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace Engine
