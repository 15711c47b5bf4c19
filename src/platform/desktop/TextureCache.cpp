/*
 * Turns SVG files into premultiplied textures and keeps each one for the life of the cache. Get
 * answers from the map or calls Load, which reads, converts and flips the picture before
 * CreateRgbaTexture uploads it. Failures are stored like successes, as the shared transparent
 * texel, so a bad file is not tried again at the same size.
 */
#include "platform/desktop/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

GLuint CreateRgbaTexture(glm::ivec2 size, const void* pixels) {
  const GLuint texture = NewSmoothTexture();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  CheckGl("texture upload");
  return texture;
}

TextureCache::TextureCache(std::filesystem::path assetRoot) : _assetRoot(std::move(assetRoot)) {
  const std::uint8_t white[4] = {255, 255, 255, 255}, clear[4] = {0, 0, 0, 0};
  _white = CreateRgbaTexture({1, 1}, white);
  _transparent = CreateRgbaTexture({1, 1}, clear);
}

TextureCache::~TextureCache() {
  for (const auto& [key, texture] : _textures) {
    // Failed entries share the transparent texel, which is deleted once below.
    if (texture != _transparent) glDeleteTextures(1, &texture);
  }
  glDeleteTextures(1, &_white);
  glDeleteTextures(1, &_transparent);
}

GLuint TextureCache::Get(const std::string& path, glm::ivec2 size) {
  if (path.empty()) return _white;
  const auto key = std::make_pair(path, std::make_pair(size.x, size.y));
  if (auto found = _textures.find(key); found != _textures.end()) return found->second;
  const GLuint texture = Load(path, size);
  _textures.emplace(key, texture);
  return texture;
}

GLuint TextureCache::Load(const std::string& path, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) {
    Logger::Error("cannot draw " + path + ": no texture size");
    return _transparent;
  }
  const std::string file = (_assetRoot / path).string();
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  // The loader leaves the source open, so it is closed here whether or not the picture could be
  // read.
  SDL_Surface* loaded = source ? IMG_LoadSizedSVG_RW(source, size.x, size.y) : nullptr;
  if (source) SDL_RWclose(source);
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!surface) {
    Logger::Error("cannot read the art " + file + ": " + SDL_GetError());
    return _transparent;
  }
  // The size is taken from the surface, not from the request, so the copy stays within the pixels
  // that exist.
  const int width = surface->w, height = surface->h;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
  for (int row = 0; row < height; ++row) {
    // Rows are stepped by pitch because a surface may have unused bytes at the end of each row.
    // The destination is packed and filled from its last row up.
    const std::uint8_t* from = rows + static_cast<std::ptrdiff_t>(row) * surface->pitch;
    std::uint8_t* to = pixels.data() + static_cast<std::size_t>(height - 1 - row) * width * 4;
    for (int x = 0; x < width * 4; x += 4) {
      const unsigned alpha = from[x + 3];
      for (int channel = 0; channel < 3; ++channel)
        to[x + channel] = static_cast<std::uint8_t>((from[x + channel] * alpha + 127) / 255);
      to[x + 3] = static_cast<std::uint8_t>(alpha);
    }
  }
  SDL_FreeSurface(surface);
  return CreateRgbaTexture({width, height}, pixels.data());
}

}  // namespace Engine
