#pragma once
// OpenGL ES 3.0 for the renderer's own files. Not for headers that code outside the device includes.
#include <GLES3/gl3.h>

namespace Engine {

/// In debug builds, throws std::logic_error naming `where` when OpenGL reports an error; nothing in release builds.
#ifdef NDEBUG
inline void CheckGl(const char*) {}
#else
void CheckGl(const char* where);
#endif

/// A new two-dimensional texture, bound, sampled linearly and clamped at its edges.
GLuint NewSmoothTexture();

}  // namespace Engine
