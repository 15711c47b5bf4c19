#pragma once
// Textures rasterised from SVG art at the exact pixel size a sprite asks for, kept by path and size. Texels are
// premultiplied and stored bottom row first, so v grows upwards as in the draw list.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/desktop/Gl.h"

namespace Engine {

class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path assetRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture for `path` (relative to the asset root) at `size`. Art that cannot be read is logged once and
  /// drawn as nothing. An empty path is a plain white texel, for solid quads.
  GLuint Get(const std::string& path, glm::ivec2 size);
  GLuint White() const { return _white; }
  GLuint Transparent() const { return _transparent; }

 private:
  GLuint Load(const std::string& path, glm::ivec2 size);

  std::filesystem::path _assetRoot;
  std::map<std::pair<std::string, std::pair<int, int>>, GLuint> _textures;
  GLuint _white = 0, _transparent = 0;
};

/// Creates a texture with linear filtering, clamped edges and no mipmaps, from RGBA bytes (may be null).
GLuint CreateRgbaTexture(glm::ivec2 size, const void* pixels);

}  // namespace Engine
