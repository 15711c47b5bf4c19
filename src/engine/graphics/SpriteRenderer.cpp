/*
 * Works out a sprite's size from the set size or the art, reading the art again only when its path
 * changes.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Application.h"
#include "engine/graphics/ArtSize.h"
#include "engine/graphics/WorldRenderer.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { WorldRenderer::Ensure(); }

Vector2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  if (_art.Empty()) return {1, 1};
  return ArtPixels() / 96.0f;
}

Vector2 SpriteRenderer::ArtPixels() const {
  if (_art.Empty()) return {0, 0};
  if (_measuredArt != _art.path) {
    // Measured before the path is stored: if this throws, the next call tries again.
    _artPixels = ArtSize(Application::Current().Settings().assetFolder / _art.AssetPath());
    _measuredArt = _art.path;
  }
  return _artPixels;
}

}  // namespace Engine
